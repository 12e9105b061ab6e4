/*
 * Converts messages between binary and JSON by way of protobuf's own JSON utilities, which need
 * the schema at run time. Each call registers the embedded schema file with its imports in one
 * process-wide registry, then passes the resolver and a type URL to the library. Bad JSON is
 * reported as DecodeError, while a failure to format is a plain runtime error.
 */
#include "model/runtime/Json.h"

#include "model/runtime/Errors.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/descriptor_database.h>
#include <google/protobuf/util/json_util.h>
#include <google/protobuf/util/type_resolver.h>
#include <google/protobuf/util/type_resolver_util.h>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>

namespace protomodel::detail {

namespace {

constexpr std::string_view kUrlPrefix = "type.googleapis.com";

/// The schemas known so far and a type resolver over them; files join as the messages that need them are used.
class Schemas {
public:
    // Created on first use and shared by all conversions in the process.
    static Schemas& Instance() {
        static Schemas schemas;
        return schemas;
    }

    google::protobuf::util::TypeResolver& Resolver(const SchemaFile& file) {
        std::lock_guard lock(_mutex);
        Add(file);
        return *_resolver;
    }

private:
    Schemas()
        : _pool(&_database),
          _resolver(google::protobuf::util::NewTypeResolverForDescriptorPool(std::string(kUrlPrefix), &_pool)) {}

    void Add(const SchemaFile& file) {
        // Recording the name first makes later visits return at once, so an import shared by two
        // files is added only once.
        if (!_added.insert(std::string(file.name)).second) {
            return;
        }
        // Imports go in first, so that whatever a file refers to can be found once the pool builds
        // it.
        for (std::size_t i = 0; i < file.importCount; ++i) {
            Add(*file.imports[i]);
        }
        google::protobuf::FileDescriptorProto proto;
        if (!proto.ParseFromArray(file.descriptor.data(), static_cast<int>(file.descriptor.size())) ||
            !_database.Add(proto)) {
            throw std::logic_error("The embedded schema " + std::string(file.name) + " is unreadable");
        }
    }

    std::mutex _mutex;
    std::set<std::string, std::less<>> _added;
    // The order of these three matters: the pool reads from the database and the resolver from the
    // pool, so each is constructed after, and destroyed before, what it points to.
    google::protobuf::SimpleDescriptorDatabase _database;
    google::protobuf::DescriptorPool _pool;
    std::unique_ptr<google::protobuf::util::TypeResolver> _resolver;
};

// Must use the prefix the resolver was created with. For "shop.Order" the result is
// "type.googleapis.com/shop.Order".
std::string TypeUrl(std::string_view typeName) {
    return std::string(kUrlPrefix) + "/" + std::string(typeName);
}

} // namespace

std::string BinaryToJson(const SchemaFile& file, std::string_view typeName, std::string_view bytes) {
    std::string json;
    auto status = google::protobuf::util::BinaryToJsonString(&Schemas::Instance().Resolver(file), TypeUrl(typeName),
                                                             std::string(bytes), &json);
    if (!status.ok()) {
        throw std::runtime_error("Cannot format " + std::string(typeName) + " as JSON: " + status.ToString());
    }
    return json;
}

std::string JsonToBinary(const SchemaFile& file, std::string_view typeName, std::string_view json) {
    std::string bytes;
    auto status = google::protobuf::util::JsonToBinaryString(&Schemas::Instance().Resolver(file), TypeUrl(typeName),
                                                             std::string(json), &bytes);
    if (!status.ok()) {
        throw DecodeError("Cannot read " + std::string(typeName) + " from JSON: " + status.ToString());
    }
    return bytes;
}

} // namespace protomodel::detail
