#pragma once
// What the tests of the main menu form share: the application as the form reads it (the
// test's base, its mode, features, current display and extracted courses).
#include <QCoreApplication>
#include <QMenu>
#include <QPainter>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/windows/FenetrePrincipale.h"
#include "app/windows/FicheMenusVedaderir.h"
#include "app/windows/OutilsFenetres.h"
#include "ui/kit/Images.h"
#include "ui/kit/OutilsBaseNouvelle.h"
#include "ui/kit/windows/MenusSurgissants.h"

namespace brevanor::test {

// The application as the form reads it: the test's base, its mode and features.
class TApplicationMenusEssai : public TApplicationMenusBase {
 public:
  bool EnConsultation() const override { return Consultation; }
  bool Fonctionnalite(std::string_view cle) const override { return Fonctions.contains(std::string(cle)); }
  std::uint8_t GenreAffichageCourant() const override { return Genre; }
  bool DroitExportCalendriers() const override { return false; }
  bool FenetreCourantePeutImprimer() const override { return true; }
  bool PublicationHTMLPossible() const override { return false; }
  bool BaseChargee() const override { return Base != nullptr; }
  TNetBase* BaseCourante() const override { return Base; }
  TFenetrePrincipale* Fenetre() const override { return FenetreEssai; }
  const QImage* Image(const std::string& nom) override {
    auto it = Images.find(nom);
    if (it == Images.end()) it = Images.emplace(nom, ChargerImageRessource(TClasseGraphique::Png, nom)).first;
    return &it->second;
  }
  void LibererFichesInscrites() override { ++Liberations; }
  bool ModeDebug() const override { return Debug; }
  bool Administrateur() const override { return Debug; }
  bool EstGroupeCourant(std::string_view groupe) const override { return groupe == Groupe; }
  bool ListeAffichageAFocus() const override { return Focus; }
  TBVbsSkinData* SkinFenetres() const override { return nullptr; }
  bool PeutEnvoyerCourrier() const override { return Courrier; }
  std::uint8_t TypeAffichageCourant() const override { return Type; }
  bool EstGroupe(std::string_view groupe) const override { return groupe == Groupe; }
  bool EstOnglet(std::string_view groupe, std::string_view onglet) const override {
    return groupe == Groupe && onglet == Onglet;
  }
  std::uint32_t NombreCoursExtraits() const override {
    return Extraits != 0 ? Extraits : TApplicationMenusBase::NombreCoursExtraits();
  }

  TNetBase* Base = nullptr;
  bool Courrier = false;
  TFenetrePrincipale* FenetreEssai = nullptr;
  bool Consultation = false, Debug = false, Focus = false;
  std::uint8_t Genre = 2, Type = 0;
  std::uint32_t Extraits = 0;
  std::string Groupe = "ZOK", Onglet = "COURS";
  std::set<std::string> Fonctions;
  std::map<std::string, QImage> Images;
  int Liberations = 0;
};

// The form over the base made by the program's own command, its menus shown by a main window.
class FicheMenusFenetreTest : public BaseNouvelleKitTest {
 protected:
  void TearDown() override {
    Fiche.reset();
    Fenetre.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BaseNouvelleKitTest::TearDown();
  }
  // The form with `MenuCharge` as the window's menu, over a display of kind K and genre G of
  // the timetable work group with that many extracted courses; the rules applied.
  TApplicationMenusEssai& Creer(std::uint8_t k, std::uint8_t g, std::uint32_t extraits) {
    Fenetre = std::make_unique<TFenetrePrincipaleEssai>();
    Fenetre->resize(640, 480);
    auto application = std::make_unique<TApplicationMenusEssai>();
    TApplicationMenusEssai& a = *application;
    a.Base = Base;
    a.FenetreEssai = Fenetre.get();
    a.Type = k;
    a.Genre = g;
    a.Extraits = extraits;
    Fiche = std::make_unique<TFicheMenusVedaderir>(std::move(application));
    DefinirMenuFenetre(Fenetre.get(), Fiche->MenuCharge());
    Fiche->RafraichirMenus();
    return a;
  }
  // The menu painted at its natural size over a white image, as it shows once popped.
  static QImage Peindre(QMenu& menu, const char* nom) {
    menu.popup(QPoint(0, 0));
    QCoreApplication::processEvents();
    menu.resize(menu.sizeHint());
    QImage image(menu.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
      QPainter p(&image);
      menu.render(&p);
    }
    KitTest::Enregistrer(image, nom);
    menu.hide();
    return image;
  }
  // The pixels of the zone of the caption's colour: dark (an enabled caption, below 96 of
  // grey) or mid grey (a disabled one: 0x808080 and its smoothing, 110 to 150, no colour).
  static int PixelsGris(const QImage& image, const QRect& zone) {
    int n = 0;
    const QRect r = zone.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) {
        const QColor c(image.pixel(x, y));
        n += qGray(c.rgb()) >= 110 && qGray(c.rgb()) <= 150 && std::abs(c.red() - c.blue()) < 12;
      }
    return n;
  }
  std::unique_ptr<TFenetrePrincipaleEssai> Fenetre;
  std::unique_ptr<TFicheMenusVedaderir> Fiche;
};

}  // namespace brevanor::test
