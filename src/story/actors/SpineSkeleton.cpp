/*
 * Loads a skeleton file, plays its animation tracks, and keeps a mesh and a material list built
 * from the current pose. Frames, skin changes and layer switches all go through Advance, which
 * updates the figure and then rebuilds; new picture textures rebuild without updating it. A failed
 * load leaves no figure, and the methods that need one then return early.
 */
#include "story/actors/SpineSkeleton.h"

#include "base/Log.h"
#include "platform/skeleton/MeshBuilder.h"
#include "platform/skeleton/SkeletonFormatError.h"
#include "platform/skeleton/SkeletonReader.h"

#include <QFileInfo>
#include <QQmlContext>
#include <QtQml/qqml.h>
#include <stdexcept>

namespace story {

namespace {

QString LocalPath(const QUrl& source) {
    return source.isLocalFile() ? source.toLocalFile() : source.toString();
}

} // namespace

void SpineSkeleton::SetSource(const QUrl& source) {
    const QQmlContext* context = qmlContext(this);
    // Without a QML context, as for an object made in plain C++, a relative address is kept as
    // given.
    const QUrl resolved = context != nullptr && source.isRelative() ? context->resolvedUrl(source) : source;
    if (resolved == _source) {
        return;
    }
    _source = resolved;
    Q_EMIT sourceChanged();
    // Only a loaded figure is replaced at once; otherwise the new source waits for the next
    // Initialize.
    if (_figure) {
        Initialize(true, false);
    }
}

void SpineSkeleton::SetSkins(const QStringList& skins) {
    if (skins == _skins) {
        return;
    }
    _skins = skins;
    ApplySkins();
    Q_EMIT skinsChanged();
}

void SpineSkeleton::SetMeshEnabled(bool enabled) {
    if (enabled == _meshEnabled) {
        return;
    }
    _meshEnabled = enabled;
    Q_EMIT meshEnabledChanged();
}

void SpineSkeleton::Initialize(bool overwrite, bool quiet) {
    if (_figure && !overwrite) {
        return;
    }
    _figure.reset();
    // The textures are indexed by the old file's pictures, so they go before the new file is read;
    // SetImageTextures raises the flag again.
    _hasImageTextures = false;
    _imageTextures.clear();
    try {
        _figure = std::make_unique<skeleton::AnimatedSkeleton>(
            skeleton::SkeletonReader::ReadFile(LocalPath(_source).toStdString()));
    } catch (const skeleton::SkeletonFormatError& error) {
        if (!quiet) {
            base::log::Error("{}", error.what());
        }
        // Emptied along with the figure, so that no mesh of the former file is left to draw.
        _mesh.Clear();
        _materials.clear();
        return;
    }
    ApplySkins();
}

const skeleton::SkeletonData* SpineSkeleton::Data() const {
    return _figure ? &_figure->Pose().Data() : nullptr;
}

QString SpineSkeleton::Folder() const {
    return QFileInfo(LocalPath(_source)).absolutePath();
}

void SpineSkeleton::SetImageTextures(std::vector<skeleton::TextureId> textures) {
    _imageTextures = std::move(textures);
    _hasImageTextures = true;
    Rebuild();
}

bool SpineSkeleton::SetAnimation(int track, const QString& name, bool loop) {
    if (!_figure) {
        return false;
    }
    try {
        _figure->Tracks().SetAnimation(track, name.toStdString(), loop);
    } catch (const std::invalid_argument& error) {
        base::log::Warning("{}: {}", Data()->file, error.what());
        return false;
    }
    return true;
}

void SpineSkeleton::ClearTrack(int track) {
    if (_figure) {
        _figure->Tracks().ClearTrack(track);
    }
}

void SpineSkeleton::ShowOnlyLayer(const QString& name) {
    if (!_figure) {
        return;
    }
    skeleton::Animator& layers = _figure->Layers();
    const int shown = layers.FindLayer(name.toStdString());
    if (shown < 0) {
        base::log::Warning("{}: no layer named \"{}\"", Data()->file, name.toStdString());
        return;
    }
    for (int layer = 0; layer < layers.LayerCount(); ++layer) {
        layers.SetLayerWeight(layer, layer == shown ? 1.0f : 0.0f);
    }
    // Zero seconds bring the new weights into the mesh now without moving the animation on.
    Advance(0);
}

void SpineSkeleton::Advance(double seconds) {
    if (_figure) {
        _figure->Update(static_cast<float>(seconds));
        Rebuild();
    }
}

void SpineSkeleton::OnCreated() {
    Initialize(false, false);
}

void SpineSkeleton::OnFrame(Seconds deltaTime) {
    Advance(deltaTime.count());
}

void SpineSkeleton::ApplySkins() {
    if (!_figure) {
        return;
    }
    std::vector<std::string> names;
    for (const QString& skin : _skins) {
        names.push_back(skin.toStdString());
    }
    // Names that the figure reports back are only logged; the mesh is rebuilt either way.
    for (const std::string& missing : _figure->SetSkins(names)) {
        base::log::Warning("{}: no skin named \"{}\"", Data()->file, missing);
    }
    Advance(0);
}

void SpineSkeleton::Rebuild() {
    if (!_figure) {
        return;
    }
    skeleton::BuildMesh(_figure->Pose(), _mesh);
    _materials.resize(_mesh.subMeshes.size());
    for (std::size_t i = 0; i < _mesh.subMeshes.size(); ++i) {
        const auto& subMesh = _mesh.subMeshes[i];
        const auto image = static_cast<std::size_t>(subMesh.image);
        // An index outside the list gives texture 0, which the drawer leaves out. With three
        // textures, image 2 takes the last one, image 3 gets 0, and -1 also gets 0, because the
        // cast makes it a huge number. Before the textures are set, every material has 0.
        _materials[i] = {image < _imageTextures.size() ? _imageTextures[image] : 0, subMesh.blend, {}};
    }
}

} // namespace story
