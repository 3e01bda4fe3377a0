/*
 * Drives display activation by key (work group, tab, display) over two small declared groups, then
 * over the real tables. Requests go through the work groups' activation, and the tests read back
 * the current key, the display type and the widgets left in the host. A hidden group or an unknown
 * key must end on the subjects list, and a rebuild must keep its keys. Change-of-dates notices
 * must reach just a window that offers them, and a class without builder must give a panel naming
 * it. Replaced windows die through deferred deletion, so the event queue is flushed before their
 * end is checked.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

#include "app/windows/OutilsGroupes.h"
#include "ui/kit/controls/Panneaux.h"

namespace brevanor::test {
namespace {

const TConditionAffichage CondJamais{"Jamais", [](const IContexteAffichages&) { return false; }};
// Visible by default: a test hides the group by adding the feature "SansAnnuel" to the context.
const TConditionAffichage CondAnnuel{"Annuel",
                                     [](const IContexteAffichages& c) { return !c.Fonctionnalite("SansAnnuel"); }};
const TOngletDeclare OngletParDefaut{"default"};
// Three displays in two tabs. The second "PROF" row leaves the tab's caption empty, since the row
// before it already gives "Professeurs".
const TLigneAffichage LignesAnnuel[] = {
    {"MAT", "Matières", "LISTE", "Liste", nullptr, {}, "TFicheEssaiMatieres", nullptr, "G 1; default", &OngletParDefaut},
    {"PROF", "Professeurs", "LISTE", "Liste", nullptr, {}, "TFicheEssaiProfesseurs", nullptr, "G 2; default"},
    {"PROF", {}, "SERVS", "Services", nullptr, {}, "TFicheEssaiServices", nullptr, "G 2"},
};
// The 5 is the type read back as Valeurs.TypeAffichageCourant. It differs from the 4 of Cache, so
// a fallback from one group to the other shows in the type too.
const TDeclarationGroupe Annuel{"TEssaiAnnuel", "", "", 5, {}, &CondAnnuel, LignesAnnuel, "ActiverEtCompter"};
const TLigneAffichage LignesCache[] = {{"T", "T", "X", "X", nullptr, {}, "", nullptr, "default", &OngletParDefaut}};
const TDeclarationGroupe Cache{"TEssaiCache", "", "", 4, {}, &CondJamais, LignesCache};

class ActivationAffichagesTest : public GroupesDeTravailBase {
 protected:
  void SetUp() override {
    GroupesDeTravailBase::SetUp();
    // Wraps the ordinary handler under the name Annuel declares: each call is counted, then passed
    // on with the same arguments, so the outcome remains that of "ActiverGroupeDeTravail".
    Groupes->Registre().Activations["ActiverEtCompter"] = [this](TObjetAffichage* o, std::uint8_t v, bool c) {
      ++ActivationsAnnuel;
      Groupes->Registre().Activations["ActiverGroupeDeTravail"](o, v, c);
    };
    // Declared under the key the fallback looks for in the daily-management layout, so a fallback
    // lands in this small group.
    Groupes->DeclarerGroupe("ZOKANNUEL", Annuel);
    Groupes->DeclarerGroupe("CACHE", Cache);
  }
  void TearDown() override {
    // Windows still waiting for deferred deletion are destroyed here, before the base fixture
    // takes down its own part.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GroupesDeTravailBase::TearDown();
  }
  // The flag is an output the tests don't need. A test that changes the features does so before
  // this call.
  void MettreAJour() {
    bool change = false;
    Groupes->MettreAJourArborescence(change);
  }
  // The chain starts with the innermost object, so its front gives the full key, such as
  // "ZOKANNUEL.PROF.SERVS". An empty chain gives the group's name alone, and no current group
  // gives "".
  std::string Courant() const {
    std::vector<TObjetAffichage*> chaine;
    if (!Groupes->Courant()) return "";
    Groupes->Courant()->ChaineCourante(chaine);
    return chaine.empty() ? Groupes->Courant()->Nom : chaine.front()->NomComplet();
  }
  // The current display built again under the same keys: a new window, the keys kept.
  void ReconstruireSousLesMemesCles(const char* groupe, const char* onglet, const char* affichage) {
    // The guarded pointer becomes null when the window dies. Comparing addresses would prove less,
    // as a new window may reuse the old one's memory.
    QPointer<TFormAffichageZOK> avant = Groupes->FicheAffichageCourante();
    ASSERT_FALSE(avant.isNull());
    // The third argument is true here and false in the tests' other calls: it asks for a rebuild
    // although the keys are already current.
    EXPECT_TRUE(Groupes->ActiverAffichage(groupe, onglet, true, affichage));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(avant.isNull());
    ASSERT_NE(Groupes->FicheAffichageCourante(), nullptr);
    EXPECT_EQ(Groupes->AffichageCourant()->NomComplet(), ConstruireCleAffichage(groupe, onglet, affichage));
  }
  // Counts handler calls, including those that find the group unavailable.
  int ActivationsAnnuel = 0;
};

TEST_F(ActivationAffichagesTest, UnGroupeCacheParSonEtatDonneLaListeDesMatieres) {
  MettreAJour();
  // Leaves the subjects tab first; otherwise "MAT" could be current without any fallback having
  // happened.
  ASSERT_TRUE(Groupes->Chercher("ZOKANNUEL")->Onglets()->Chercher("PROF")->Activer(true, 1));
  EXPECT_FALSE(Groupes->ActiverAffichage("CACHE", "T", false, "X"));
  EXPECT_EQ(Courant(), "ZOKANNUEL.MAT.LISTE");
  EXPECT_EQ(Groupes->Valeurs.TypeAffichageCourant, 5);
  // Outside the daily-management layout the subjects list is that of "ZOK".
  Contexte.Quotidienne = false;
  EXPECT_EQ(Groupes->CleGroupeDeTravail("ZOK", "MAT", "LISTE"), "ZOK");
}

TEST_F(ActivationAffichagesTest, LeRepliNeSeReplieJamais) {
  // Hides the fallback's own group as well, so neither the requested group nor its replacement is
  // available.
  Contexte.Fonctionnalites = {"SansAnnuel"};
  MettreAJour();
  // Reset after the tree update, so the count covers the request alone.
  ActivationsAnnuel = 0;
  EXPECT_FALSE(Groupes->ActiverAffichage("CACHE", "T", false, "X"));
  EXPECT_EQ(ActivationsAnnuel, 1);  // the fallback tried once, itself unavailable
  ActivationsAnnuel = 0;
  // Here the request is already the fallback's key: one handler call, then false, with no second
  // attempt.
  EXPECT_FALSE(Groupes->ActiverAffichage("ZOKANNUEL", "MAT", false, "LISTE"));
  EXPECT_EQ(ActivationsAnnuel, 1);
}

TEST_F(ActivationAffichagesTest, UneCleInconnueDonneLaListeDesMatieres) {
  MettreAJour();
  struct TCas {
    const char *Groupe, *Onglet, *Affichage;
  };
  // An unknown display, tab and group in turn. Each gives true, unlike a hidden group, which
  // reaches the same subjects list but gives false.
  for (const TCas& c : {TCas{"ZOKANNUEL", "PROF", "INCONNU"}, TCas{"ZOKANNUEL", "INCONNU", ""}, TCas{"INCONNU", "", ""}}) {
    ASSERT_TRUE(Groupes->Chercher("ZOKANNUEL")->Onglets()->Chercher("PROF")->Activer(true, 1));
    EXPECT_TRUE(Groupes->ActiverAffichage(c.Groupe, c.Onglet, false, c.Affichage)) << c.Groupe << c.Onglet;
    EXPECT_EQ(Courant(), "ZOKANNUEL.MAT.LISTE") << c.Groupe << "." << c.Onglet << "." << c.Affichage;
  }
  // A key that names only the work group keeps its current tab and display.
  ASSERT_TRUE(Groupes->Chercher("ZOKANNUEL")->Onglets()->Chercher("PROF")->Activer(true, 1));
  EXPECT_TRUE(Groupes->ActiverAffichage("ZOKANNUEL", "", false, ""));
  EXPECT_EQ(Courant(), "ZOKANNUEL.PROF.LISTE");
}

TEST_F(ActivationAffichagesTest, LAffichageHebergeSonTypeEtSaReconstructionSurLaMemeCle) {
  MettreAJour();
  EXPECT_EQ(Groupes->TypeDeLAffichageCourant(), 0);  // nothing hosted yet
  TFenetreGroupesEssai fenetre(*Groupes, 800, 400);
  fenetre.Montrer();
  ASSERT_TRUE(Groupes->ActiverAffichage("ZOKANNUEL", "PROF", false, "SERVS"));
  ASSERT_NE(Groupes->AffichageCourant(), nullptr);
  EXPECT_EQ(Groupes->AffichageCourant()->NomComplet(), "ZOKANNUEL.PROF.SERVS");
  EXPECT_EQ(Groupes->TypeDeLAffichageCourant(), 6);  // although its work group's type is 5
  // The same hosted display now reports its group's type, 5: the 6 of the services holds just in
  // the daily-management layout.
  Contexte.Quotidienne = false;
  EXPECT_EQ(Groupes->TypeDeLAffichageCourant(), 5);

  ReconstruireSousLesMemesCles("ZOKANNUEL", "PROF", "SERVS");

  // A class without builder is hosted as the panel that says so.
  const auto panneaux = EnfantsDe<TBVSkinPanel>(fenetre.Hote, false);
  ASSERT_EQ(panneaux.size(), 1u);
  EXPECT_EQ(panneaux.front()->Caption.toStdString(), TexteAffichageNonDisponible("TFicheEssaiServices"));
  EXPECT_EQ(panneaux.front()->Caption.toStdString(),
            "Affichage non disponible dans cette version : TFicheEssaiServices");
  EXPECT_GT(panneaux.front()->width(), 0);
  EXPECT_GT(panneaux.front()->height(), 0);
}

// Over the real tables: the teachers' school-life card stands for the services' display type; a
// work group hidden by its handler gives the layout's subjects list and false; the current
// display built again under its keys gets a new window.
TEST_F(ActivationAffichagesTest, SurLesTablesReellesTypeRepliEtReconstruction) {
  Contexte.Fonctionnalites = {"GestionServices", "GestionVSDesProfesseur"};
  // Replaces the fixture's object, and with it the two declared groups and the counting handler.
  // The window is made afterwards because it takes a reference to this new object.
  Groupes = std::make_unique<TGroupesDeTravailZOK>(Contexte);
  Groupes->CreerGroupesDeTravail();
  MettreAJour();
  TFenetreGroupesEssai fenetre(*Groupes, 800, 400);
  fenetre.Montrer();
  ASSERT_TRUE(Groupes->ActiverAffichage("ZOKANNUEL", "PROF", false, "SERVS"));
  EXPECT_EQ(Courant(), "ZOKANNUEL.PROF.SERVS");
  EXPECT_EQ(Groupes->TypeDeLAffichageCourant(), 6);
  EXPECT_EQ(Groupes->Valeurs.TypeAffichageCourant, 5);

  // "COUR" without "GestionCourrier".
  EXPECT_FALSE(Groupes->ActiverAffichage("COUR", "", false, ""));
  EXPECT_EQ(Courant(), Groupes->CleGroupeDeTravail("ZOK", "MAT", "LISTE") + ".MAT.LISTE");
  // The literal key backs up the line above, which would also pass if the activation and
  // CleGroupeDeTravail were wrong in the same way.
  EXPECT_EQ(Courant(), "ZOKANNUEL.MAT.LISTE");

  ReconstruireSousLesMemesCles("ZOKANNUEL", "MAT", "LISTE");
  Groupes->ChangerAffichage(nullptr, nullptr);
}

// A display window of a range of dates, counting the changes it is told of.
class TFicheEssaiDates : public TFormAffichageZOK, public IAffichageParDates {
 public:
  TFicheEssaiDates() { new QWidget(this); }
  void DatesModifiees() override { ++Changements; }
  // Static because the registered builder creates the window, leaving the test no instance to
  // read.
  static inline int Changements = 0;
};

TEST_F(ActivationAffichagesTest, UnChangementDeDatesEstSignaleALaSeuleFicheQuiLOffre) {
  EnregistrerClasseFiche("TFicheEssaiDatesActivation", [] { return new TFicheEssaiDates; });
  // Static tables outlive the test body, as does Groupes, which belongs to the fixture and has
  // this group declared in it.
  static const TLigneAffichage lignes[] = {
      {"ABS", "Absences", "LISTE", "Liste", nullptr, {}, "TFicheEssaiDatesActivation", nullptr, "default", &OngletParDefaut},
      {"ABS", {}, "AUTRE", "Autre", nullptr, {}, "TFicheEssaiSansDates", nullptr, ""}};
  static const TDeclarationGroupe decl{"TEssaiDates", "", "", 9, {}, nullptr, lignes};
  Groupes->DeclarerGroupe("QUOTI", decl);
  QWidget hote;
  SignalerChangementDates(Groupes.get());  // nothing hosted
  SignalerChangementDates(nullptr);
  Groupes->ChangerAffichage(Affichage("QUOTI", "ABS", "LISTE"), &hote);
  // Reset once the window is hosted, so that just the explicit notice below is counted.
  TFicheEssaiDates::Changements = 0;
  SignalerChangementDates(Groupes.get());
  EXPECT_EQ(TFicheEssaiDates::Changements, 1);
  Groupes->ChangerAffichage(Affichage("QUOTI", "ABS", "AUTRE"), &hote);  // the not-available panel
  SignalerChangementDates(Groupes.get());
  EXPECT_EQ(TFicheEssaiDates::Changements, 1);
  Groupes->ChangerAffichage(nullptr, nullptr);
}

// A window with a builder whose list has none: the panel names the list, and the window's own
// control leaves the host.
class TFicheEssaiSansListe : public TFormAffichageZOK {
 public:
  // The same class as the not-available panel: if this control stayed in the host, the test would
  // find two panels instead of one.
  TFicheEssaiSansListe() { new TBVSkinPanel(this); }
};

TEST_F(ActivationAffichagesTest, UneListeSansConstructeurEstNommeeEtLaFicheNeResteRienDansLHote) {
  EnregistrerClasseFiche("TFicheEssaiAvecConstructeur", [] { return new TFicheEssaiSansListe; });
  // The "L" entry of the options names the list's class and is read back as ClasseListe. The
  // window's class has a builder, so the missing one can only be the list's.
  static const TLigneAffichage lignes[] = {{"ABS", "Absences", "LISTE", "Liste", nullptr, {}, "TFicheEssaiAvecConstructeur",
                                           nullptr, "G 2; L TFicheListeEssaiSansConstructeur; default", &OngletParDefaut}};
  static const TDeclarationGroupe decl{"TEssaiListe", "", "", 9, {}, nullptr, lignes};
  Groupes->DeclarerGroupe("QUOTI", decl);
  QWidget hote;
  Groupes->ChangerAffichage(Affichage("QUOTI", "ABS", "LISTE"), &hote);
  const auto panneaux = EnfantsDe<TBVSkinPanel>(&hote, false);
  ASSERT_EQ(panneaux.size(), 1u);
  EXPECT_EQ(panneaux.front()->Caption.toStdString(), TexteAffichageNonDisponible("TFicheListeEssaiSansConstructeur"));
  EXPECT_EQ(Affichage("QUOTI", "ABS", "LISTE")->ClasseListe, "TFicheListeEssaiSansConstructeur");  // kept
  Groupes->ChangerAffichage(nullptr, nullptr);
}

}  // namespace
}  // namespace brevanor::test
