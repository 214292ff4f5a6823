#include "app/application.h"

#include <QApplication>
#include <QEventLoop>
#include <QScreen>
#include <optional>
#include <tuple>

#include "app/main_dialog.h"
#include "app/resource_ids.h"
#include "app/single_instance.h"
#include "app/splash_dialog.h"
#include "app/tray_icon.h"
#include "app/window_language.h"
#include "views/window_placement.h"

namespace orelin {
namespace {

DesktopRect ToDesktopRect(const QRect& rect) {
  return {rect.x(), rect.y(), rect.width(), rect.height()};
}

std::vector<DesktopRect> ScreenAreas() {
  std::vector<DesktopRect> areas;
  for (const QScreen* screen : QGuiApplication::screens())
    areas.push_back(ToDesktopRect(screen->availableGeometry()));
  return areas;
}

// The size, position and view the window had when it last closed.
void RestorePlacement(MainDialog& window, const RegistryStore* registry) {
  if (!registry) return;
  const WindowPlacement saved = LoadWindowPlacement(*registry);
  if (const std::optional<WindowOpening> opening = OpeningOf(saved.frame, ScreenAreas())) {
    window.resize(opening->frame.width, opening->frame.height);
    if (opening->keepPosition) window.move(opening->frame.x, opening->frame.y);
  }
  if (saved.view) window.SelectDayView(static_cast<DayView>(*saved.view));
}

void SavePlacement(const MainDialog& window, RegistryStore* registry) {
  if (!registry) return;
  // A maximised or full-screen window keeps the place it will come back to when restored.
  std::optional<DesktopRect> frame = LoadWindowPlacement(*registry).frame;
  if (!(window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) || !frame) {
    frame = DesktopRect{window.x(), window.y(), window.width(), window.height()};
  }
  SaveWindowPlacement(*registry, *frame, static_cast<std::int32_t>(window.SelectedView()));
}

}  // namespace

TemplateId MainPortraitTemplate(const AppOptions& options) {
  return options.fullScreen ? res::kMainFullScreen : res::kMainPortrait;
}

int RunApplication(const AppServices& services, const std::filesystem::path& documentsFolder,
                   SingleInstance* instance) {
  services.loadPersonalDates(documentsFolder);
  bool splashDue = services.readOptions().splashScreen;
  // A change of language builds the window anew, on the day and view it showed, where it was.
  std::optional<std::tuple<CivilDateTime, DayView, QRect>> shown;
  const std::unique_ptr<TrayIcon> tray = TrayIcon::CreateIfAvailable(services);
  for (;;) {
    MainDialog window(services, MainPortraitTemplate(services.readOptions()));
    if (shown) {
      const auto& [date, view, geometry] = *shown;
      window.ShowDay(date, view);
      window.setGeometry(geometry);
    } else {
      RestorePlacement(window, services.registry.get());
    }
    if (instance) {
      QObject::connect(instance, &SingleInstance::showRequested, &window,
                       &MainDialog::ShowAndRaise);
    }
    if (tray) {
      tray->SetWindow(&window);
      tray->Show();
    }
    // The window's own loop, not a modal one: the window stays a normal window, and the program
    // ends when it closes even while a message box of another part is open.
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&window, &QDialog::finished, &loop, [&finished, &loop] {
      finished = true;
      loop.quit();
    });
    const bool quitOnLastClose = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    window.show();
    if (splashDue) {
      auto* splash = new SplashDialog(&window);
      splash->setAttribute(Qt::WA_DeleteOnClose);
      splash->ShowOver(window);
      splashDue = false;
    }
    // Showing a splash window lets events through, and the window may have closed already.
    if (!finished) loop.exec(QEventLoop::DialogExec);
    QApplication::setQuitOnLastWindowClosed(quitOnLastClose);
    SavePlacement(window, services.registry.get());
    if (window.result() != MainDialog::kLanguageChanged || !services.registry) return 0;
    ApplyWindowLanguage(WindowLanguage(*services.registry));
    shown.emplace(window.ShownDate(), window.SelectedView(), window.geometry());
  }
}

}  // namespace orelin
