#pragma once

#include "platform/scene/Component.h"
#include "platform/skeleton/AnimatedSkeleton.h"
#include "platform/skeleton/Material.h"
#include "platform/skeleton/Mesh.h"

#include <QStringList>
#include <QUrl>
#include <memory>
#include <vector>

namespace story {

/// The animated skeleton of a Spine actor's template, with the mesh it is posed into every frame and one material
/// per sub-mesh. It never shows itself on screen: the actor's drawer draws its mesh into the actor's texture.
///
/// In a template: `SpineSkeleton { source: "rig/rig.json"; skins: ["hair/long"] }` beside a `RenderCanvas` and a
/// `SpineController` on the same item.
class SpineSkeleton : public scene::Component {
    Q_OBJECT
    /// The skeleton file, relative to the template.
    Q_PROPERTY(QUrl source READ Source WRITE SetSource NOTIFY sourceChanged)
    /// Skins worn over the file's default skin, later ones winning.
    Q_PROPERTY(QStringList skins READ Skins WRITE SetSkins NOTIFY skinsChanged)
    /// Whether the mesh is drawn at all; off, the actor's texture keeps its last image.
    Q_PROPERTY(bool meshEnabled READ MeshEnabled WRITE SetMeshEnabled NOTIFY meshEnabledChanged)

public:
    using Component::Component;

    QUrl Source() const { return _source; }
    void SetSource(const QUrl& source);
    QStringList Skins() const { return _skins; }
    void SetSkins(const QStringList& skins);
    bool MeshEnabled() const { return _meshEnabled; }
    void SetMeshEnabled(bool enabled);

    /// Loads the file now when it has not been (overwrite reloads it); quiet keeps a faulty file out of the log.
    void Initialize(bool overwrite, bool quiet);
    /// Null while the file is missing or faulty.
    skeleton::AnimatedSkeleton* Figure() { return _figure.get(); }
    const skeleton::SkeletonData* Data() const;
    /// The folder that the file's pictures are relative to.
    QString Folder() const;

    const skeleton::Mesh& SharedMesh() const { return _mesh; }
    const std::vector<skeleton::Material>& SharedMaterials() const { return _materials; }
    int SubMeshStartIndex() const { return 0; }
    const skeleton::PropertyBlock& Properties() const { return _properties; }
    /// Kept out of the scene's own drawing; only the actor's drawer draws it.
    bool ForcedRenderingOff() const { return _forcedRenderingOff; }
    void SetForcedRenderingOff(bool off) { _forcedRenderingOff = off; }

    /// The textures of the file's pictures, by picture index, as the drawer made them.
    void SetImageTextures(std::vector<skeleton::TextureId> textures);
    bool HasImageTextures() const { return _hasImageTextures; }

    /// Plays an animation on a track; false (logged) when the file has none of that name.
    Q_INVOKABLE bool SetAnimation(int track, const QString& name, bool loop);
    Q_INVOKABLE void ClearTrack(int track);
    /// Brings the animator layer of that name to full weight and every other to none; no such layer changes nothing.
    Q_INVOKABLE void ShowOnlyLayer(const QString& name);
    /// Moves the animation on and poses the mesh again.
    void Advance(double seconds);

Q_SIGNALS:
    void sourceChanged();
    void skinsChanged();
    void meshEnabledChanged();

protected:
    void OnCreated() override;
    void OnFrame(Seconds deltaTime) override;

private:
    void ApplySkins();
    void Rebuild();

    QUrl _source;
    QStringList _skins;
    bool _meshEnabled = true;
    bool _forcedRenderingOff = false;
    bool _hasImageTextures = false;
    std::unique_ptr<skeleton::AnimatedSkeleton> _figure;
    skeleton::Mesh _mesh;
    std::vector<skeleton::TextureId> _imageTextures;
    std::vector<skeleton::Material> _materials;
    skeleton::PropertyBlock _properties;
};

} // namespace story
