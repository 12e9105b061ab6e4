#pragma once

#include "platform/skeleton/Colour.h"
#include "platform/skeleton/Material.h"
#include "platform/skeleton/Matrix4.h"
#include "platform/skeleton/Mesh.h"
#include "platform/skeleton/RenderTexture.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace skeleton {

/// A named list of drawing commands, recorded and then run at once by a render device. Clearing keeps the storage,
/// so re-recording the same frame allocates nothing. The buffer refers to meshes, materials and property blocks and
/// does not own them: they must outlive its execution.
class CommandBuffer {
public:
    /// Draw into a render texture, or with no texture into the surface that the device draws to.
    struct SetRenderTarget {
        std::optional<RenderTexture> texture;
    };
    struct ClearTarget {
        bool depth = true;
        bool colour = true;
        Colour clearColour{0, 0, 0, 0};
    };
    struct SetProjection {
        Matrix4 projection;
    };
    struct DrawMesh {
        const Mesh* mesh = nullptr;
        Matrix4 matrix;
        const Material* material = nullptr;
        int subMesh = 0;
        const PropertyBlock* properties = nullptr; ///< may be null
    };
    using Command = std::variant<SetRenderTarget, ClearTarget, SetProjection, DrawMesh>;

    explicit CommandBuffer(std::string name = {}) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    void Clear() { _commands.clear(); }
    void SetRenderTargetTo(std::optional<RenderTexture> texture) { _commands.emplace_back(SetRenderTarget{texture}); }
    void ClearRenderTarget(bool depth, bool colour, Colour clearColour) {
        _commands.emplace_back(ClearTarget{depth, colour, clearColour});
    }
    void SetProjectionMatrix(const Matrix4& projection) { _commands.emplace_back(SetProjection{projection}); }
    /// Throws std::out_of_range when the mesh has no such sub-mesh.
    void DrawMeshWith(const Mesh& mesh, const Matrix4& matrix, const Material& material, int subMesh,
                      const PropertyBlock* properties = nullptr);

    const std::vector<Command>& Commands() const { return _commands; }

private:
    std::string _name;
    std::vector<Command> _commands;
};

} // namespace skeleton
