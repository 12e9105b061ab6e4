/*
 * Draws a SkeletonItem in a window and judges it by the grabbed pixels. The fixture loads the rig
 * with playback stopped, so time passes for the figure when a test advances the item or, after
 * SetPlaying(true), the frame clock. Tests turn world positions into pixels with Pixel, take an
 * image with Grab, then probe single colours or count matching pixels with Count. The window must
 * be exposed before the first grab, which SetUp waits for. A few tests read the item's error, its
 * pose or the size of its framebuffer instead.
 */
#include "platform/skeleton/quick/SkeletonItem.h"

#include "platform/skeleton/quick/WindowPixels.h"

#include <QCoreApplication>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace skeleton {
namespace {

const QColor Background(0x1a, 0x10, 0x24);

QString RigFile() {
    // Without the variable the path is relative to the working directory, so the test must then
    // start in the source root.
    const char* source = std::getenv("MATINEE_SOURCE_DIR");
    return QString::fromUtf8(source == nullptr ? "." : source) + "/content/characters/rig/rig.json";
}

/// A 300 x 400 window showing the rig's 6 x 8 canvas at 50 pixels a unit, so world (x, y) is pixel
/// ((x + 3) * 50, (8 - y) * 50).
class SkeletonItemTest : public testing::Test {
protected:
    void SetUp() override {
        window.setColor(Background);
        window.resize(300, 400);
        item = new SkeletonItem(window.contentItem());
        item->setSize(QSizeF(300, 400));
        // Stopped before the source is set, so that no clock tick moves the pose between loading
        // and the first grab.
        item->SetPlaying(false);
        item->SetSource(RigFile());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_EQ(item->Error(), QString());
    }

    // RGB32 drops the alpha channel, so colours compare by red, green and blue alone. With
    // SKELETON_DUMP set, each grab is also saved under that prefix and a running number: the
    // prefix "a" gives a1.png, then a2.png. The number belongs to the fixture, so the next test
    // starts at 1 again and overwrites files of the same prefix.
    QImage Grab() {
        QImage image = window.grabWindow().convertToFormat(QImage::Format_RGB32);
        if (const char* dump = std::getenv("SKELETON_DUMP")) {
            image.save(QString::fromUtf8(dump) + QString::number(++grabs) + ".png");
        }
        return image;
    }
    int grabs = 0;

    // World y grows upwards and window y downwards, hence 8 - y. World (-1.5, 0.5) gives (1.5 *
    // 50, 7.5 * 50), pixel (75, 375). The casts cut fractions off.
    static QPoint Pixel(double x, double y) { return {static_cast<int>((x + 3) * 50), static_cast<int>((8 - y) * 50)}; }

    // QRect's right and bottom are the last pixels inside it, hence <= in both loops. The area
    // must lie within the image, as pixelColor needs valid coordinates.
    static int Count(const QImage& image, QRect area, const std::function<bool(QColor)>& test) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                count += test(image.pixelColor(x, y)) ? 1 : 0;
            }
        }
        return count;
    }
    // Adds up the three channel differences: a pixel off by 3 in each (9) still counts as
    // background, one off by 4 in each (12) does not.
    static bool IsBackground(QColor c) {
        return std::abs(c.red() - Background.red()) + std::abs(c.green() - Background.green()) +
                   std::abs(c.blue() - Background.blue()) <
               12;
    }

    QQuickWindow window;
    SkeletonItem* item = nullptr;
};

TEST_F(SkeletonItemTest, DrawsTheFigureUprightInItsCanvas) {
    const QImage image = Grab();
    const QColor face = image.pixelColor(Pixel(0, 4.9)); // between nose and mouth
    EXPECT_GT(face.red(), 200) << face.name().toStdString();
    EXPECT_GT(face.red(), face.blue() + 40) << face.name().toStdString();
    EXPECT_TRUE(IsBackground(image.pixelColor(Pixel(0, 7.6)))) << "above the hair";
    EXPECT_TRUE(IsBackground(image.pixelColor(5, 5)));
    EXPECT_FALSE(IsBackground(image.pixelColor(Pixel(0, 6.7)))) << "the top of the hair";
    const QColor blazer = image.pixelColor(Pixel(-1.5, 0.5));
    EXPECT_GT(blazer.red(), blazer.green() + 60) << blazer.name().toStdString();
    const int figure = Count(image, image.rect(), [](QColor c) { return !IsBackground(c); });
    // Of 120000 pixels, between 30000 and 90000 must be figure. Fewer would mean that it is
    // missing or shrunk, more that it fills the window.
    EXPECT_GT(figure, 300 * 400 / 4);
    EXPECT_LT(figure, 300 * 400 * 3 / 4);

    item->SetPixelsPerUnit(100000); // far past what a texture can hold: drawn at the largest size instead
    const QColor sharp = Grab().pixelColor(Pixel(0, 4.9));
    EXPECT_NEAR(sharp.red(), face.red(), 8) << sharp.name().toStdString();
}

TEST_F(SkeletonItemTest, TintAndAlphaChangeThePixels) {
    const QColor plain = Grab().pixelColor(Pixel(0, 4.9));
    item->SetTint(QColor::fromRgbF(0.3f, 1.0f, 1.0f));
    const QColor tinted = Grab().pixelColor(Pixel(0, 4.9));
    // A tint of 0.3 should leave about 60 of a red of 200, well under the limit of 90, while 1.0
    // leaves green as it was.
    EXPECT_LT(tinted.red(), plain.red() * 0.45) << tinted.name().toStdString();
    EXPECT_NEAR(tinted.green(), plain.green(), 6);

    item->SetTint(QColor::fromRgbF(1, 1, 1, 0.5f));
    const QColor faded = Grab().pixelColor(Pixel(0, 4.9));
    // At half alpha the figure mixes evenly with the window colour: a red of 210 over the
    // background's 26 gives 118.
    EXPECT_NEAR(faded.red(), (plain.red() + Background.red()) / 2.0, 6) << faded.name().toStdString();

    item->SetTint(QColor::fromRgbF(1, 1, 1, 0));
    const QImage gone = Grab();
    EXPECT_EQ(Count(gone, gone.rect(), [](QColor c) { return !IsBackground(c); }), 0);
}

TEST_F(SkeletonItemTest, ItsFramebufferHasTheWholePixelsItCoversHoweverTheScalesAboveItRound) {
    struct Case {
        double canvasScale, templateScale, width, height;
        QSize pixels;
    };
    // As the stage shows a figure's template: a canvas fitted to the window, the template scaled to the stage.
    for (const Case& c : {Case{0.5, 1.6, 600, 1200, {480, 960}}, Case{0.5, 1.0, 600, 1200, {300, 600}},
                          Case{1.0 / 3, 0.7, 600, 1200, {140, 280}}, Case{0.5, 1.6, 600.5, 1200, {481, 960}}}) {
        QQuickItem canvas(window.contentItem());
        canvas.setTransformOrigin(QQuickItem::TopLeft);
        canvas.setScale(c.canvasScale);
        QQuickItem figure(&canvas);
        figure.setSize({c.width, c.height});
        figure.setTransformOrigin(QQuickItem::Bottom);
        figure.setScale(c.templateScale);
        figure.setPosition({12.3, 7.7});
        // The expected size is the item's size times both scales, rounded up if a fraction is
        // left: 600 * 0.5 * 1.6 is 480, but 600.5 * 0.5 * 1.6 is 480.4 and needs 481. The third
        // case comes to 140 only up to floating-point error, which must not add a 141st pixel.
        EXPECT_EQ(WindowPixelSize(figure), c.pixels) << c.canvasScale << " x " << c.templateScale;
    }
}

TEST_F(SkeletonItemTest, AFigureThatMovesTakesOneFrameOfTheWindowAndNoMore) {
    // Turns the event loop many times, so that an unwanted follow-up frame gets the chance to
    // appear and be counted.
    const auto settle = [] {
        for (int turn = 0; turn < 50; ++turn) {
            QCoreApplication::processEvents();
        }
    };
    // Lets frames still due from showing the window go by before counting starts, or they would be
    // taken for frames of the first move.
    Grab();
    settle();
    int frames = 0;
    // With the window as context object the lambda runs on the window's thread, even if a render
    // thread swaps the frame, so the counter needs no lock.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&frames] { ++frames; });
    for (int move = 1; move <= 3; ++move) {
        item->Advance(0.1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return frames >= move; }));
        settle();
        EXPECT_EQ(frames, move); // drawing the figure asks for no second frame of the whole window
    }
}

TEST_F(SkeletonItemTest, ItIsDrawnInItsPlaceAmongTheItemsAndWithinTheirClip) {
    // An opaque card over the blazer, and the figure clipped to its left half by a holder; plain and faded.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nItem { width: 300; height: 400\n"
                      "  Item { id: holder; objectName: \"holder\"; width: 150; height: 400; clip: true }\n"
                      "  Rectangle { x: 50; y: 360; width: 50; height: 30; color: \"#2080ff\"; z: 1 } }",
                      QUrl());
    std::unique_ptr<QQuickItem> scene(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_NE(scene, nullptr) << component.errorString().toStdString();
    scene->setParentItem(window.contentItem());
    // Changes the visual parent, which brings the item under the holder's clip. QObject ownership
    // stays as it was, so scene does not take the item over.
    item->setParentItem(scene->findChild<QQuickItem*>(QStringLiteral("holder")));
    for (const QColor& tint : {QColor(Qt::white), QColor::fromRgbF(1, 1, 1, 0.8f)}) {
        item->SetTint(tint);
        const QImage image = Grab();
        // The card covers x 50 to 99 and y 360 to 389. The three probes are (75, 375) on the card,
        // (75, 325) above it and (225, 375) beyond the clip edge at 150.
        EXPECT_EQ(image.pixelColor(Pixel(-1.5, 0.5)), QColor(0x20, 0x80, 0xff)) << "the card stays in front";
        EXPECT_FALSE(IsBackground(image.pixelColor(Pixel(-1.5, 1.5)))) << "the left of the blazer shows";
        EXPECT_TRUE(IsBackground(image.pixelColor(Pixel(1.5, 0.5)))) << "the right is clipped away";
    }
}

TEST_F(SkeletonItemTest, TheBlinkClosesTheEyes) {
    // 33 x 19 pixels centred on the eye: 16 to either side, 9 above and below, and the middle one.
    const QRect leftEye(Pixel(-0.42, 5.38) - QPoint(16, 9), QSize(33, 19));
    const auto eyeWhite = [](QColor c) { return c.red() > 235 && c.green() > 230 && c.blue() > 215; };
    // Advances add up, so the counts are taken at 1, 3.25 and 3.75 s: before, in and after the
    // blink.
    item->Advance(1.0);
    const int open = Count(Grab(), leftEye, eyeWhite);
    item->Advance(2.25); // 3.25 s: the blink
    const int closed = Count(Grab(), leftEye, eyeWhite);
    item->Advance(0.5);
    const int reopened = Count(Grab(), leftEye, eyeWhite);
    EXPECT_GT(open, 25);
    EXPECT_LT(closed, open / 5);
    EXPECT_GT(reopened, open / 2); // breathing tilts the head, so the count moves a little
}

TEST_F(SkeletonItemTest, PlaysOnTheFrameClockWhileVisible) {
    using namespace std::chrono_literals;
    const QRect leftEye(Pixel(-0.42, 5.38) - QPoint(16, 9), QSize(33, 19));
    const auto eyeWhite = [](QColor c) { return c.red() > 235 && c.green() > 230 && c.blue() > 215; };
    const int open = Count(Grab(), leftEye, eyeWhite);
    base::FrameClock::Main().Advance(3s); // stopped: the clock moves nothing
    EXPECT_EQ(Count(Grab(), leftEye, eyeWhite), open);

    item->SetPlaying(true);
    // Lands on the blink at 3.25 s. Had the 3 s before counted, the figure would stand at 6.25 s.
    base::FrameClock::Main().Advance(3250ms);
    EXPECT_LT(Count(Grab(), leftEye, eyeWhite), open / 5);
    // While hidden the figure stays at 3.25 s with its eyes shut; the 500 ms after it is shown
    // again take it to 3.75 s, where they are open.
    item->setVisible(false);
    base::FrameClock::Main().Advance(500ms); // hidden figures do not animate
    item->setVisible(true);
    EXPECT_LT(Count(Grab(), leftEye, eyeWhite), open / 5);
    base::FrameClock::Main().Advance(500ms);
    EXPECT_GT(Count(Grab(), leftEye, eyeWhite), open / 2);
}

TEST_F(SkeletonItemTest, SkinsAndLayersChangeWhatIsDrawn) {
    const QPoint besideTheNeck = Pixel(-0.55, 3.75);
    EXPECT_TRUE(IsBackground(Grab().pixelColor(besideTheNeck))); // the bob ends above the shoulders
    item->SetSkins({"hair/long"});
    const QColor hair = Grab().pixelColor(besideTheNeck);
    EXPECT_GT(hair.red(), hair.blue() + 30) << hair.name().toStdString();

    const QRect cheek(Pixel(-0.64, 4.92) - QPoint(8, 4), QSize(17, 9));
    const auto pink = [](QColor c) { return c.red() > 240 && c.green() < 195; };
    EXPECT_EQ(Count(Grab(), cheek, pink), 0);
    // The count before was 0, so the pink found now can be put down to this layer alone.
    item->SetLayerWeight(item->FindLayer("happy"), 1);
    EXPECT_GT(Count(Grab(), cheek, pink), 10); // the happy face blushes
}

TEST_F(SkeletonItemTest, TemplatesSetItUpInQml) {
    // Must come before the component is created, or the import of Matinee.Skeleton finds no
    // module.
    SkeletonItem::RegisterQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The tint reads as #AARRGGBB: alpha 80 is 128 of 255, about 0.502, which the check below
    // accepts as 0.5. The source is a file URL here, while the fixture passes a plain path;
    // SetSource takes both.
    component.setData(QStringLiteral("import QtQuick\nimport Matinee.Skeleton\n"
                                     "SkeletonItem { source: \"%1\"; skins: [\"top/hoodie\"]; tint: \"#80ff8080\";"
                                     " playing: false; width: 300; height: 400 }")
                          .arg(QUrl::fromLocalFile(RigFile()).toString())
                          .toUtf8(),
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    auto* fromQml = qobject_cast<SkeletonItem*>(object.get());
    ASSERT_NE(fromQml, nullptr) << component.errorString().toStdString();
    ASSERT_NE(fromQml->Figure(), nullptr) << fromQml->Error().toStdString();
    const Skeleton& pose = fromQml->Figure()->Pose();
    EXPECT_EQ(pose.Data().images[pose.SlotAttachment(pose.Data().FindSlot("top"))->image].name, "hoodie");
    EXPECT_NEAR(fromQml->Tint().alphaF(), 0.5, 0.01) << fromQml->Tint().name(QColor::HexArgb).toStdString();
    EXPECT_FALSE(fromQml->Playing());
}

TEST_F(SkeletonItemTest, AFaultyFileShowsNothingAndSaysWhy) {
    QTemporaryDir folder;
    QFile file(folder.filePath("broken.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The new folder holds no face.svg, and the error must name both the JSON file and the entry
    // at fault.
    file.write(R"({"canvas": {"width": 2, "height": 2}, "images": {"face": {"file": "face.svg", "width": 1,
               "height": 1}}, "bones": [{"name": "root"}]})");
    // Closing flushes the buffered text; otherwise the reader could find the file empty or cut
    // short.
    file.close();
    item->SetSource(QUrl::fromLocalFile(file.fileName()).toString());
    EXPECT_TRUE(item->Error().contains("broken.json: images[\"face\"].file:")) << item->Error().toStdString();
    // The rig loaded in SetUp is gone too: a failed load does not leave the old figure on show.
    EXPECT_EQ(item->Figure(), nullptr);
    const QImage image = Grab();
    EXPECT_EQ(Count(image, image.rect(), [](QColor c) { return !IsBackground(c); }), 0);

    item->SetSource(RigFile());
    EXPECT_EQ(item->Error(), QString());
    EXPECT_FALSE(item->SetAnimation(0, "dance", true));
    EXPECT_TRUE(item->SetAnimation(1, "talk", true));
}

} // namespace
} // namespace skeleton
