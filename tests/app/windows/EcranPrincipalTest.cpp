// The main window of the single-user edition, made by the framework as the first form of the
// started edition over a base made by the program's own "nouvelle" command: the main base's
// events followed, the two states (no base, base loaded) with their menus, buttons, caption
// and restored display, consultation, files dropped, the command line, the tool buttons and
// the window painted with its home screen or its hosted display.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <deque>
#include <filesystem>

#include "OutilsFenetres.h"
#include "app/application/BasesVedaderir.h"
#include "app/application/InstanceApplication.h"
#include "app/application/PreferencesUtilisateur.h"
#include "app/application/RoutinesBase.h"
#include "app/windows/Accueil.h"
#include "app/windows/EcranPrincipal.h"
#include "app/windows/FicheMenus.h"
#include "model/courses/Calendriers.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/year/Periodes.h"
#include "model/reference/year/RelationsAlternances.h"
#include "netbase/NetBase.h"
#include "netbase/SessionTravail.h"
#include "platform/FichiersPartages.h"
#include "ui/kit/BasesNouvelles.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/ChoixPeriodes.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/displays/Onglets.h"
#include "ui/kit/windows/MenuPrincipal.h"
#include "ui/kit/windows/MenusSurgissants.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor::test {
namespace {

// The main menu form as the window sees it: its two menus, and each handler it is asked to
// run noted with whether the print button was enabled then.
class TFicheMenusEssai : public IFicheMenus {
 public:
  TFicheMenusEssai() : Charge(new TBVMainMenu), Debut(new TBVMainMenu), Reouvrir(new TBVPopupMenu) {
    Charge->addAction("Fichier chargé");
    Debut->addAction("Fichier début");
    DefinirFicheMenusProgramme(this);
  }
  ~TFicheMenusEssai() override {
    DefinirFicheMenusProgramme(nullptr);
    delete Charge.data();
    delete Debut.data();
    delete Reouvrir.data();
  }
  TBVMainMenu* MenuCharge() const override { return Charge.data(); }
  TBVMainMenu* MenuDebut() const override { return Debut.data(); }
  TBVPopupMenu* PopupReouvrir() const override { return Reouvrir.data(); }
  // As the form's refresh: the home screen hidden while a base is loaded, shown otherwise.
  void RafraichirMenus() override {
    ++Rafraichissements;
    if (TFenetrePrincipale* fenetre = FenetrePrincipaleProgramme()) {
      if (ApplicationClientServeur().NumeroBasePrincipale() >= 0)
        fenetre->CacherAccueil();
      else
        fenetre->AfficherAccueil();
    }
  }
  bool ExecuterGestionnaire(const std::string& gestionnaire, QObject* sender) override {
    auto* bouton = dynamic_cast<QWidget*>(sender);
    Appels.push_back(gestionnaire + (bouton != nullptr && !bouton->isEnabled() ? " (désactivé)" : ""));
    return true;
  }
  void RemplirPopupReouvrir() override { Appels.push_back("remplir reouvrir"); }
  bool EnregistrerBaseCourante(bool) override {
    Appels.push_back("enregistrer");
    return true;
  }
  void CacherFichesCoursEtConseils() override {}
  void ConserverFicheCours() override {}
  void AjusterRaccourciPressePapier() override {}
  bool EnDestruction() const override { return false; }

  QPointer<TBVMainMenu> Charge, Debut;
  QPointer<TBVPopupMenu> Reouvrir;
  std::vector<std::string> Appels;
  int Rafraichissements = 0;
};

// The edition started with the main window of the program over a new base of the program.
class EcranPrincipalBase : public ApplicationFenetresBase {
 protected:
  void SetUp() override {
    ApplicationFenetresBase::SetUp();
    Fichier = (Reglages->Dossier() / "Lycee.ZOK").string();
    ASSERT_EQ(essai::CreerBaseNouvelleParLeProgramme(Fichier), "");
    Menus = std::make_unique<TFicheMenusEssai>();
    Application = CreerPossede<TVedaderirEssai>(Donnees, Journal);
    TServicesShell& shell = Application->Shell();
    shell.CreateursFiches.clear();
    InstallerEcranPrincipal(shell, Arguments);
    Application->Contexte().DefinirNumeroBaseCourante(0);
    Application->Initialiser();
    ASSERT_TRUE(Application->EchecDemarrage().empty()) << Application->EchecDemarrage();
    Ecran = dynamic_cast<TEcranPrincipalVedaderir*>(FenetrePrincipaleProgramme());
    ASSERT_NE(Ecran, nullptr);
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    if (Application) {
      FermerBase();
      Application->Terminer();
      Application.reset();
    }
    Menus.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ApplicationFenetresBase::TearDown();
  }
  bool Ouvrir() {
    const bool ouverte = OuvrirFichierBase(Fichier, false);
    QCoreApplication::processEvents();  // the display message
    return ouverte;
  }
  std::string CleCourante() const {
    TAffichageApp* a = Application->AffichageCourant();
    return a != nullptr ? a->NomComplet() : std::string();
  }
  // The remembered display of the base's settings file, read after the load.
  void MemoriserAffichage(const std::string& cle) {
    TPreferencesUtilisateur p;
    ValeursParDefautPreferences(p);
    p.CleAffichage = cle;
    ASSERT_TRUE(EcrireFichierPreferences(CheminPreferences(Fichier), p).Reussi());
  }
  static int PixelsAutres(const QImage& image, const QRect& zone, QColor fond) {
    int n = 0;
    const QRect r = zone.intersected(image.rect());
    for (int y = r.top(); y < r.top() + r.height(); ++y)
      for (int x = r.left(); x < r.left() + r.width(); ++x) n += image.pixelColor(x, y) != fond;
    return n;
  }
  static int PixelsSombres(const QImage& image, const QRect& zone) {
    int n = 0;
    const QRect r = zone.intersected(image.rect());
    for (int y = r.top(); y < r.top() + r.height(); ++y)
      for (int x = r.left(); x < r.left() + r.width(); ++x) n += qGray(image.pixel(x, y)) < 96;
    return n;
  }

  std::vector<std::string> Arguments;
  std::string Fichier;
  std::vector<std::string> Journal;
  TEnregistreurMessages Messages;
  std::unique_ptr<TFicheMenusEssai> Menus;
  TPossede<TVedaderirEssai> Application;
  TEcranPrincipalVedaderir* Ecran = nullptr;
};

class EcranPrincipal : public EcranPrincipalBase {};

TEST_F(EcranPrincipal, LesDeuxEtatsSuiventLeChargementDeLaBase) {
  // No base: the start menu, the data buttons disabled, the version as caption; a first start
  // with no saved placement covers 80 % of the screen from its top left corner.
  EXPECT_EQ(Ecran->MenuCourant(), Menus->Debut.data());
  EXPECT_EQ(Ecran->windowTitle().toStdString(), "ZOK Vedaderir - be 2008 - 0.3.1");
  EXPECT_EQ(Ecran->frameGeometry().topLeft(), QPoint(0, 0));
  EXPECT_EQ(Ecran->size(), QSize(1024, 819));
  EXPECT_TRUE(Ecran->BtnModeFonctionnement->isHidden());
  EXPECT_TRUE(Ecran->acceptDrops());

  ASSERT_TRUE(Ouvrir());
  EXPECT_EQ(Ecran->MenuCourant(), Menus->Charge.data());
  EXPECT_TRUE(Menus->Charge->isVisible());
  EXPECT_TRUE(Ecran->PrintBtn->isEnabled());
  EXPECT_FALSE(Ecran->SaveBtn->isEnabled());  // the window enabled again after the load keeps it
  EXPECT_EQ(Ecran->windowTitle().toStdString(), "ZOK Vedaderir - be 2008 - 0.3.1 - [Lycee.ZOK]");
  EXPECT_TRUE(Ecran->BVControleOngletsEtAffichages->isVisible());
  EXPECT_GT(Menus->Rafraichissements, 0);
  // The saved path is empty: the default display, the subjects list, is hosted.
  const std::string defaut = Application->CleAffichageParDefaut();
  EXPECT_EQ(CleCourante(), defaut);
  EXPECT_FALSE(EnfantsDe<TBVSkinPanel>(Ecran->SkinPanelArrondi, false).empty());
  // The period chooser filled from the base's calendars: shown with at least one.
  EXPECT_EQ(!Ecran->ChoixPeriodesBarre->isHidden(), TCalendrier::Nombre(Application->Base(0)) > 0);

  // The work session opened: the caption says the base changed.
  Application->Base(0)->Session()->Ouvrir();
  EXPECT_EQ(Ecran->windowTitle().toStdString(),
            "ZOK Vedaderir - be 2008 - 0.3.1 - [Lycee.ZOK " + TexteCle("EcranPriModifie") + "]");
  Application->Base(0)->Session()->Fermer();

  // Closed: back to the start menu, the print button disabled, the display's path kept.
  FermerBase();
  QCoreApplication::processEvents();
  EXPECT_EQ(Ecran->MenuCourant(), Menus->Debut.data());
  EXPECT_FALSE(Menus->Charge->isVisible());
  EXPECT_FALSE(Ecran->PrintBtn->isEnabled());
  EXPECT_EQ(Ecran->windowTitle().toStdString(), "ZOK Vedaderir - be 2008 - 0.3.1");
  EXPECT_FALSE(Ecran->BVControleOngletsEtAffichages->isVisible());
  EXPECT_EQ(Application->AffichageCourant(), nullptr);
  EXPECT_TRUE(EnfantsDe<TBVSkinPanel>(Ecran->SkinPanelArrondi, false).empty());
}

TEST_F(EcranPrincipal, LAffichageMemoriseEstRepris) {
  struct TCas {
    std::string Memorise;  // kept in the base's settings file
    bool Repris;           // shown as it is; else the default display
  };
  TGroupesDeTravailZOK* groupes = Application->GroupesDeTravail();
  ASSERT_NE(groupes, nullptr);
  const std::string groupe = groupes->CleGroupeDeTravail("ZOK", "PROF", "ZOK");
  // The filter of a remembered key: only a tab part "REPAR" empties it.
  for (const auto& [cle, filtree] : std::vector<std::pair<std::string, std::string>>{
           {groupe + ".REPAR.ZOK", ""}, {groupe + ".PROF.REPAR", groupe + ".PROF.REPAR"}, {"", ""}}) {
    std::string k = cle;
    Application->FiltrerCleAffichageMemorisee(k);
    EXPECT_EQ(k, filtree) << cle;
  }
  for (const TCas& c : {TCas{groupe + ".PROF.ZOK", true}, TCas{groupe + ".REPAR.ZOK", false},
                        TCas{"NULLEPART.MAT.LISTE", false}}) {
    SCOPED_TRACE(c.Memorise);
    MemoriserAffichage(c.Memorise);
    ASSERT_TRUE(Ouvrir());
    if (c.Repris) {
      EXPECT_EQ(CleCourante(), c.Memorise);
    } else {
      EXPECT_NE(CleCourante().find(".PROF.ZOK"), std::string::npos) << CleCourante();
    }
    EXPECT_EQ(CleCourante().find("REPAR"), std::string::npos);
    FermerBase();
  }
}

TEST_F(EcranPrincipal, EnConsultationLAffichageNEstPasReprisEtLePublipostageResteDesactive) {
  MemoriserAffichage(Application->CleAffichageParDefaut());
  // A file this user may not write, held by a reader that shares no writing: it opens in
  // consultation after the question.
  ASSERT_EQ(::chmod(Fichier.c_str(), 0444), 0);
  platform::TFluxFichierPartage verrou(Fichier, platform::TAccesFichier::Lecture,
                                       platform::TPartageFichier::RefusEcriture, false);
  Messages.Reponses = {6};
  Application->FonctionnalitesBase = [](std::string_view cle) { return cle == "GestionCourrier" || cle == "GestionSMS"; };
  ASSERT_TRUE(Ouvrir());
  ASSERT_TRUE(Application->EnConsultation());
  EXPECT_NE(CleCourante().find(".PROF.ZOK"), std::string::npos) << CleCourante();
  for (TBVFlatBoutonImage* b : {Ecran->BtnCourrier, Ecran->BtnEtiquette, Ecran->BtnSMS}) {
    EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  }
  EXPECT_TRUE(Ecran->PrintBtn->isEnabled());
  EXPECT_EQ(Ecran->windowTitle().toStdString(), "ZOK Vedaderir - be 2008 - 0.3.1 - [Lycee.ZOK en consultation]");
  FermerBase();
  ::chmod(Fichier.c_str(), 0644);
}

TEST_F(EcranPrincipal, LesFichiersDeposesNOuvrentQuUnSeulFichierExistant) {
  const std::string autre = (Reglages->Dossier() / "Autre.ZOK").string();
  std::filesystem::copy_file(Fichier, autre);
  struct TCas {
    std::vector<std::string> Fichiers;
    bool Ouvre;
  };
  for (const TCas& c : {TCas{{Fichier, autre}, false}, TCas{{Fichier + ".absent"}, false}, TCas{{}, false},
                        TCas{{Fichier}, true}}) {
    SCOPED_TRACE(c.Fichiers.size());
    EXPECT_EQ(Ecran->FichiersDeposes(c.Fichiers), c.Ouvre);
    EXPECT_EQ(Application->BaseChargee(0), c.Ouvre);
    if (c.Ouvre) {
      EXPECT_EQ(Application->Base(0)->GetChemin(), Fichier);
    }
    FermerBase();
  }
}

TEST_F(EcranPrincipal, LaLigneDeCommandeOuvreLaPremiereBaseNommee) {
  const std::filesystem::path dossier = Reglages->Dossier();
  std::filesystem::copy_file(Fichier, dossier / "-x.ZOK");
  char ancien[4096];
  ASSERT_NE(::getcwd(ancien, sizeof ancien), nullptr);
  ASSERT_EQ(::chdir(dossier.c_str()), 0);
  struct TCas {
    std::vector<std::string> Arguments;
    std::string Ouverte;  // empty: none
  };
  for (const TCas& c : {TCas{{"-x.ZOK"}, (dossier / "-x.ZOK").string()},
                        TCas{{"/nosuch", "Lycee.ZOK"}, Fichier},
                        TCas{{"--", "Lycee.ZOK"}, ""},
                        TCas{{}, ""}}) {
    SCOPED_TRACE(c.Arguments.empty() ? "" : c.Arguments.front());
    EXPECT_EQ(OuvrirBaseLigneDeCommande(c.Arguments), !c.Ouverte.empty());
    EXPECT_EQ(Application->BaseChargee(0), !c.Ouverte.empty());
    if (!c.Ouverte.empty()) {
      EXPECT_EQ(Application->Base(0)->GetChemin(), c.Ouverte);
    }
    FermerBase();
  }
  ASSERT_EQ(::chdir(ancien), 0);
}

TEST_F(EcranPrincipal, LesBoutonsDOutilsPassentParLaFicheDesMenus) {
  ASSERT_TRUE(Ouvrir());
  Ecran->OpenBtn->Click();
  Ecran->RechercheBtn->Click();
  Ecran->PrintBtn->Click();
  EXPECT_TRUE(Ecran->PrintBtn->isEnabled());
  Ecran->SaveBtn->setEnabled(true);
  Ecran->SaveBtn->Click();
  Ecran->ReouvreBtn->Click();
  // No display composition action: the mail-merge buttons are inert.
  Ecran->BtnCourrierClick();
  Ecran->BtnSMSClick();
  Ecran->BtnEtiquetteClick();
  EXPECT_EQ(Menus->Appels, (std::vector<std::string>{"CmdChargerBaseClick", "RechercherunebaseClick",
                                                     "CmdImpressionContexteClick (désactivé)", "enregistrer",
                                                     "remplir reouvrir"}));
  // The reopen popup drops at the lower left corner of the open button.
  EXPECT_TRUE(Menus->Reouvrir->isVisible());
  EXPECT_EQ(Menus->Reouvrir->pos(), Ecran->OpenBtn->mapToGlobal(QPoint(0, Ecran->OpenBtn->height())));
  Menus->Reouvrir->hide();
}

TEST_F(EcranPrincipal, LaFermetureAvecDesModificationsDemandeSiIlFautEnregistrer) {
  ASSERT_TRUE(Ouvrir());
  Application->Base(0)->Session()->Ouvrir();
  Messages.Reponses = {2};  // cancel
  EXPECT_FALSE(Ecran->close());
  EXPECT_TRUE(Ecran->isVisible());
  EXPECT_TRUE(Application->BaseChargee(0));
  ASSERT_EQ(Messages.Messages.size(), 1u);
  EXPECT_NE(Messages.Messages[0].Texte.find(TexteCleBase("WinFichier/EnregistrerModifs")), std::string::npos);
  Messages.Reponses = {7};  // no: closed without saving; the loop is told to end
  EXPECT_TRUE(Ecran->close());
  EXPECT_FALSE(Application->BaseChargee(0));
  EXPECT_TRUE(Application->Cadre()->DoitTerminer());
}

// Two calendars made through the product's orders in the open base: the chooser filled again,
// a display with periods shows the period bar under the hosted display, 25 pixels a calendar,
// one row a calendar cut into its periods and painted in their colours.
TEST_F(EcranPrincipal, DeuxCalendriersMontrentLaBarreDesPeriodesEtSesRangs) {
  ASSERT_TRUE(Ouvrir());
  TNetBase* base = Application->Base(0);
  TResultatParCode* r = nullptr;
  // Each calendar with its yearly alternations, as the school year's window makes it.
  for (std::uint32_t rang : {1u, 2u}) {
    ASSERT_TRUE(ExecuterOrdreGenre(OrdreCreerCalendrier(base, rang == 1 ? "Trimestres" : "Semestres", 0, rang,
                                                        MC_Personnalise),
                                   &r));
    ASSERT_TRUE(CreerRelationsAlternancesAnnuellesCalendrier(base, TCalendrier::NumeroDeRang(base, rang), &r));
  }
  struct TPeriodeEssai {
    const char* Nom;
    int Premiere, Derniere;
    std::uint32_t Rang, Couleur;
  };
  const TPeriodeEssai periodes[] = {{"Trimestre 1", 1, 12, 1, 0x3030E0}, {"Trimestre 2", 13, 24, 1, 0x30C030},
                                    {"Trimestre 3", 25, 36, 1, 0xE03030}, {"Semestre 1", 1, 18, 2, 0x30E0E0},
                                    {"Semestre 2", 19, 36, 2, 0xE030E0}};
  for (const TPeriodeEssai& p : periodes) {
    std::uint32_t n = 0;
    ASSERT_TRUE(CreerPeriode(base, p.Nom, TypeDomaineHebdomadaire::Intervalle(p.Premiere, p.Derniere), &r, 0, &n,
                             TCalendrier::NumeroDeRang(base, p.Rang)));
    ASSERT_TRUE(TablePeriodes(base)->AllerA(n));
    TOrdreDBReseauModal* o = OrdrePeriode(base, "TOrdreModifierCouleurPeriode", 0);
    o->SetCardinal(0, p.Couleur);
    ASSERT_TRUE(ExecuterOrdreGenre(o, &r));
  }
  Ecran->ChangerPeriode(Ecran->ChoixPeriodes(), true, true);
  // The teachers' list shows the bar.
  ASSERT_TRUE(Application->ActiverAffichageParCle("ZOKANNUEL.PROF.LISTE", true));
  QCoreApplication::processEvents();

  TBVChoixPeriodes* choix = Ecran->ChoixPeriodesBarre;
  ASSERT_FALSE(Ecran->PanelChoixPeriodes->isHidden());
  EXPECT_FALSE(choix->isHidden());
  EXPECT_EQ(Ecran->PanelChoixPeriodes->height(), 50);
  ASSERT_EQ(choix->NombreCalendrier(), 2);
  EXPECT_EQ(choix->Calendrier(1)->DebutsPeriodes(), (std::vector<int>{1, 13, 25, 37}));
  EXPECT_EQ(choix->Calendrier(2)->DebutsPeriodes(), (std::vector<int>{1, 19, 37}));
  // The bar lies under the display's zone, inside the client area.
  const QRect barre(Ecran->PanelChoixPeriodes->mapTo(Ecran, QPoint(0, 0)), Ecran->PanelChoixPeriodes->size());
  const QRect client(Ecran->PanelZoneClient->mapTo(Ecran, QPoint(0, 0)), Ecran->PanelZoneClient->size());
  EXPECT_TRUE(client.contains(barre)) << barre.x() << "," << barre.y() << " " << barre.width() << "x" << barre.height();

  const QImage image = KitTest::Rendu(*Ecran, "ecran-principal-periodes");
  const auto couleur = [&](int rang, int semaine) {
    const TCustomPanelPeriode* bande = choix->Calendrier(rang)->Bande();
    const QPoint p = bande->mapTo(Ecran, QPoint((semaine - 1) * bande->LargeurSemaine + 2, 3));
    return image.pixelColor(p);
  };
  for (const TPeriodeEssai& p : periodes) {
    SCOPED_TRACE(p.Nom);
    EXPECT_EQ(couleur(static_cast<int>(p.Rang), p.Premiere + 1), VersQColor(p.Couleur));
  }
}

TEST_F(EcranPrincipal, LaFenetrePeinteAvecEtSansBase) {
  TGroupesDeTravailZOK* groupes = Application->GroupesDeTravail();
  ASSERT_NE(groupes, nullptr);
  for (const bool avecBase : {false, true}) {
    SCOPED_TRACE(avecBase ? "with a base" : "without a base");
    if (avecBase) {
      ASSERT_TRUE(Ouvrir());
    }
    const QImage image = KitTest::Rendu(*Ecran, avecBase ? "ecran-principal-base" : "ecran-principal-sans-base");
    // The host of the display: 8 pixels in from the sides and the bottom of the client area.
    const QRect zone(Ecran->PanelZoneClient->mapTo(Ecran, QPoint(0, 0)), Ecran->PanelZoneClient->size());
    EXPECT_EQ(Ecran->SkinPanelArrondi->geometry(), QRect(8, 0, zone.width() - 16, zone.height() - 8));
    // The work-group bar: each present work group's caption painted inside its tab, at the
    // right of the row, after the tool panel.
    const auto* barre = Ecran->BVControleGroupesDeTravail;
    EXPECT_EQ(barre->x(), Ecran->PanelCommandes->width());
    ASSERT_FALSE(barre->Onglets.empty());
    for (TGraphicTab* t : barre->Onglets) {
      if (t->isHidden()) continue;
      // Grey on an inactive tab (no base), dark on an active one.
      const QRect tab(t->mapTo(Ecran, QPoint(0, 0)), t->size());
      const QColor fond = image.pixelColor(tab.left() + 4, tab.top() + tab.height() - 3);
      EXPECT_GT(PixelsAutres(image, tab.adjusted(8, 3, -8, -3), fond), 10) << t->Texte.toStdString();
      if (avecBase && t->ActifOnglet) {
        EXPECT_GT(PixelsSombres(image, tab.adjusted(8, 3, -8, -3)), 10) << t->Texte.toStdString();
      }
    }
    TFicheLogo* accueil = Ecran->Accueil();
    ASSERT_NE(accueil, nullptr);
    EXPECT_EQ(accueil->PanelLogo->isVisible(), !avecBase);
    if (!avecBase) {
      // The home screen fills the client area; its open button at (20, H - 60), painted.
      EXPECT_EQ(QRect(accueil->PanelLogo->mapTo(Ecran, QPoint(0, 0)), accueil->PanelLogo->size()), zone);
      const TBVFlatBoutonImage* ouvrir = accueil->ButtonOuvrir;
      EXPECT_EQ(ouvrir->pos(), QPoint(20, zone.height() - 60));
      const QRect bouton(ouvrir->mapTo(Ecran, QPoint(0, 0)), ouvrir->size());
      const QColor aGauche = image.pixelColor(bouton.left() - 3, bouton.center().y());
      EXPECT_GT(PixelsAutres(image, bouton, aGauche), bouton.width() * bouton.height() / 4);
    }
    if (avecBase) {
      // The page's colour set is the skin's: the client area takes its light colour.
      auto* courant = dynamic_cast<TGroupeDeTravail*>(groupes->Courant());
      ASSERT_NE(courant, nullptr);
      EXPECT_EQ(Ecran->PanelZoneClient->Color, courant->JeuxCouleurs().Light);
      // The strip of tabs and displays under the row.
      EXPECT_EQ(Ecran->BVControleOngletsEtAffichages->geometry().top(), TEcranPrincipal::HauteurRangee);
    }
  }
}

// The menus' refresh asks for the home screen's state at every idle pass: only a change of that
// state repaints, so that the idle pass over a window that stays as it is leaves nothing to do.
TEST_F(EcranPrincipal, SeulUnChangementDeLAccueilRepeintLaFenetre) {
  struct TPeintures : QObject {
    int Nombre = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      Nombre += e->type() == QEvent::Paint;
      return false;
    }
  } peintures;
  Ecran->show();
  QCoreApplication::processEvents();
  qApp->installEventFilter(&peintures);
  for (const bool avecBase : {false, true}) {
    SCOPED_TRACE(avecBase ? "with a base" : "without a base");
    if (avecBase) {
      ASSERT_TRUE(Ouvrir());
    }
    Menus->RafraichirMenus();
    QCoreApplication::processEvents();
    const int avant = peintures.Nombre;
    Menus->RafraichirMenus();
    EXPECT_EQ(peintures.Nombre, avant);
  }
  // Closed: the home screen comes back, painted.
  const int avant = peintures.Nombre;
  FermerBase();
  EXPECT_GT(peintures.Nombre, avant);
  qApp->removeEventFilter(&peintures);
}

class FenetrePrincipaleSuivi : public ApplicationFenetresBase {
 protected:
  void SetUp() override {
    ApplicationFenetresBase::SetUp();
    Fichier = (Reglages->Dossier() / "Lycee.ZOK").string();
    ASSERT_EQ(essai::CreerBaseNouvelleParLeProgramme(Fichier), "");
    Application = CreerPossede<TVedaderirEssai>(Donnees, Journal);
    Application->Shell().CreateursFiches = {{"principale", [this] {
                                               Fenetre = new TFenetrePrincipaleEssai;
                                               Application->CadreQt()->Adopter(Fenetre);
                                             }, {}}};
    Application->Contexte().DefinirNumeroBaseCourante(0);
    Application->Initialiser();
    ASSERT_EQ(FenetrePrincipaleProgramme(), Fenetre);
  }
  void TearDown() override {
    FermerBase();
    Application->Terminer();
    Application.reset();
    ApplicationFenetresBase::TearDown();
  }
  std::string Fichier;
  std::vector<std::string> Journal;
  TEnregistreurMessages Messages;
  TPossede<TVedaderirEssai> Application;
  TFenetrePrincipaleEssai* Fenetre = nullptr;
};

TEST_F(FenetrePrincipaleSuivi, LesEvenementsDeLaBasePrincipaleAppellentLesOperations) {
  ASSERT_TRUE(OuvrirFichierBase(Fichier, false));
  EXPECT_GE(Fenetre->Chargements, 1);
  // The work session and the change of the file's name: the title follows.
  int titres = Fenetre->Titres;
  Application->Base(0)->Session()->Ouvrir();
  EXPECT_EQ(Fenetre->Titres, titres + 1);
  titres = Fenetre->Titres;
  const std::string autre = (Reglages->Dossier() / "Autre.ZOK").string();
  ASSERT_TRUE(EnregistrerBaseSous(autre, false));
  EXPECT_GT(Fenetre->Titres, titres);
  // Freed: told once, then left (a new base object is followed on its own).
  const int chargements = Fenetre->Chargements;
  FermerBase();
  EXPECT_EQ(Fenetre->Liberees, 1);
  EXPECT_GT(Fenetre->Chargements, chargements);
  ASSERT_TRUE(OuvrirFichierBase(Fichier, false));
  FermerBase();
  EXPECT_EQ(Fenetre->Liberees, 2);
}

TEST_F(FenetrePrincipaleSuivi, UneBaseDUnAutreNumeroNEstPasSuivie) {
  Application->Contexte().DefinirNumeroBaseCourante(1);
  TNetBase* base = Application->Contexte().BaseParNumero(1);
  ASSERT_NE(base, nullptr);
  Fenetre->SuivreBase(base);
  const int chargements = Fenetre->Chargements;
  ASSERT_TRUE(OuvrirFichierBase(Fichier, false));
  EXPECT_EQ(Fenetre->Chargements, chargements);
  FermerBase();
  EXPECT_EQ(Fenetre->Liberees, 0);
  Application->Contexte().DefinirNumeroBaseCourante(0);
}

}  // namespace
}  // namespace brevanor::test
