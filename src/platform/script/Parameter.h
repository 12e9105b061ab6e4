#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace script {

class Command;

/// A parameter of a command, declared as a public member and given by its name in a script line.
/// A parameter left out reads as no text, 0 or false; HasValue tells whether the line gave it.
class Parameter {
public:
    /// An empty name declares the command's one value that a line writes without a name ("@wait 0.3").
    Parameter(Command& owner, std::string name);
    Parameter(const Parameter&) = delete;
    Parameter& operator=(const Parameter&) = delete;
    virtual ~Parameter() = default;

    const std::string& Name() const { return _name; }
    bool HasValue() const { return _given; }

    /// Reads the line's text; throws ExpressionError when it is no value of this type.
    void Assign(std::string_view text);
    virtual std::string_view TypeName() const = 0;

protected:
    virtual void Read(std::string_view text) = 0;

private:
    std::string _name;
    bool _given = false;
};

class StringParameter final : public Parameter {
public:
    using Parameter::Parameter;
    const std::string& Value() const { return _value; }
    operator const std::string&() const { return _value; }
    std::string_view TypeName() const override { return "text"; }

private:
    void Read(std::string_view text) override { _value = std::string(text); }
    std::string _value;
};

class IntegerParameter final : public Parameter {
public:
    using Parameter::Parameter;
    std::int32_t Value() const { return _value; }
    operator std::int32_t() const { return _value; }
    std::string_view TypeName() const override { return "whole number"; }

private:
    void Read(std::string_view text) override;
    std::int32_t _value = 0;
};

class DecimalParameter final : public Parameter {
public:
    using Parameter::Parameter;
    double Value() const { return _value; }
    operator double() const { return _value; }
    std::string_view TypeName() const override { return "number"; }

private:
    void Read(std::string_view text) override;
    double _value = 0;
};

class BooleanParameter final : public Parameter {
public:
    using Parameter::Parameter;
    bool Value() const { return _value; }
    operator bool() const { return _value; }
    std::string_view TypeName() const override { return "true or false"; }

private:
    void Read(std::string_view text) override;
    bool _value = false;
};

/// Numbers separated by commas, such as a position "30,0"; a part left empty ("30,") stays unset.
class DecimalListParameter final : public Parameter {
public:
    using Parameter::Parameter;
    const std::vector<std::optional<double>>& Value() const { return _value; }
    std::optional<double> At(std::size_t index) const { return index < _value.size() ? _value[index] : std::nullopt; }
    std::string_view TypeName() const override { return "numbers separated by commas"; }

private:
    void Read(std::string_view text) override;
    std::vector<std::optional<double>> _value;
};

} // namespace script
