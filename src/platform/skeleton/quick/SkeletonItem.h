#pragma once

#include "base/FrameClock.h"
#include "platform/skeleton/AnimatedSkeleton.h"
#include "platform/skeleton/quick/WindowDrawnItem.h"

#include <QColor>
#include <QStringList>
#include <memory>
#include <optional>

namespace skeleton {

/// A Qt Quick item that shows one animated skeleton file, drawn with OpenGL straight into the window (through a
/// pooled render texture while it is tinted or faded) and fitted into the item with its canvas's proportions. While
/// `playing`, it advances with the program's frame clock; otherwise only Advance moves it. The window must use the
/// OpenGL scene graph backend.
///
/// In QML, after RegisterQmlTypes(): `SkeletonItem { source: "...rig.json"; skins: ["hair/long"] }`.
class SkeletonItem : public WindowDrawnItem {
    Q_OBJECT
    /// A skeleton file, as a path or a file URL. A faulty file shows nothing and sets `error`.
    Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY sourceChanged)
    /// Skins worn on top of the file's default skin, combined in order: later ones win.
    Q_PROPERTY(QStringList skins READ Skins WRITE SetSkins NOTIFY skinsChanged)
    /// Multiplies the whole drawn figure; its alpha fades it.
    Q_PROPERTY(QColor tint READ Tint WRITE SetTint NOTIFY tintChanged)
    /// Texture pixels per world unit; 0 (the default) matches the item's size on screen.
    Q_PROPERTY(qreal pixelsPerUnit READ PixelsPerUnit WRITE SetPixelsPerUnit NOTIFY pixelsPerUnitChanged)
    Q_PROPERTY(bool playing READ Playing WRITE SetPlaying NOTIFY playingChanged)
    /// Why the source could not be shown; empty when it is.
    Q_PROPERTY(QString error READ Error NOTIFY errorChanged)

public:
    explicit SkeletonItem(QQuickItem* parent = nullptr);
    ~SkeletonItem() override;

    /// Makes `SkeletonItem` available to QML as `import Matinee.Skeleton`; later calls do nothing.
    static void RegisterQmlTypes();

    QString Source() const { return _source; }
    void SetSource(const QString& source);
    QStringList Skins() const { return _skins; }
    void SetSkins(const QStringList& skins);
    QColor Tint() const { return _tint; }
    void SetTint(const QColor& tint);
    qreal PixelsPerUnit() const { return _pixelsPerUnit; }
    void SetPixelsPerUnit(qreal pixelsPerUnit);
    bool Playing() const { return _playing; }
    void SetPlaying(bool playing);
    QString Error() const { return _error; }

    /// The loaded figure, null while there is none: its pose, animator layers and tracks. Call Changed after
    /// changing it from outside.
    AnimatedSkeleton* Figure() { return _figure.get(); }
    void Changed() { update(); }

    /// Moves the animation on and redraws.
    Q_INVOKABLE void Advance(qreal seconds);
    /// The layer of that name, or -1.
    Q_INVOKABLE int FindLayer(const QString& name) const;
    /// Layer weights and tracks take effect at once, without moving time on.
    Q_INVOKABLE void SetLayerWeight(int layer, qreal weight);
    /// Plays the named animation on a track; false (and a logged warning) when there is no such animation or track.
    Q_INVOKABLE bool SetAnimation(int track, const QString& name, bool loop);
    Q_INVOKABLE void ClearTrack(int track);

Q_SIGNALS:
    void sourceChanged();
    void skinsChanged();
    void tintChanged();
    void pixelsPerUnitChanged();
    void playingChanged();
    void errorChanged();

protected:
    std::unique_ptr<Renderer> CreateRenderer() const override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    friend class SkeletonItemRenderer;
    void Load();
    void ApplySkins();
    void SetError(const QString& error);
    void UpdateClock();

    QString _source;
    QStringList _skins;
    QColor _tint = Qt::white;
    qreal _pixelsPerUnit = 0;
    bool _playing = true;
    QString _error;
    std::unique_ptr<AnimatedSkeleton> _figure;
    int _generation = 0; ///< counts loads, so the renderer knows when to make new textures
    std::optional<base::FrameClock::Subscription> _clock; ///< while playing and visible
};

} // namespace skeleton
