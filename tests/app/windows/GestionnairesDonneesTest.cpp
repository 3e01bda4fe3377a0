// The handlers of the data work groups, reached through the registry of the client's work-group
// set: the distribution of services (the base alone, the recomputation with the automatic tasks
// suspended) and the work group "GEP" (its caption, its activation check and message).
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/windows/OutilsGroupes.h"
#include "app/application/ApplicationClientServeur.h"
#include "app/application/BaseApplication.h"
#include "app/application/GroupeDonnee.h"
#include "app/application/GroupeGEP.h"
#include "app/application/GroupesDeTravail.h"
#include "common/ReglagesTemporaires.h"
#include "core/objects/Classe.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/Etablissements.h"
#include "netbase/ContexteApplication.h"

namespace brevanor::test {
namespace {

// The client-server application, its answers and notices in the test's hands.
class TApplicationDonneesEssai : public TApplicationClientServeur {
 public:
  // The journal is kept by reference and shared with the services double, so calls made on either
  // land in one list in the order they happen. It must outlive this object.
  TApplicationDonneesEssai(std::string dossier, std::vector<std::string>& journal)
      : Dossier(std::move(dossier)), Journal(journal) {}
  int ModeApplication() const override { return 0; }
  std::string CodeCourtProduit() const override { return "zok"; }
  void AfficherInformation(const std::string& titre, const std::string& texte) override {
    (void)titre;
    Journal.push_back("message " + texte);
  }
  void SuspendreTachesAutomatiques(bool suspendre) override { Journal.push_back(suspendre ? "suspendre" : "reprendre"); }
  bool DemanderExclusivite(bool avecMessage, const std::string& texte, int option) override {
    (void)avecMessage, (void)texte;
    // The option is written into the entry, so a request made with another value than 0 fails the
    // comparison with "exclusivite 0".
    Journal.push_back("exclusivite " + std::to_string(option));
    return Exclusivite;
  }
  // The answer given to the next request for the base alone. A test sets it to false to play a
  // refusal and puts it back afterwards.
  bool Exclusivite = true;

 protected:
  std::string DossierDonneesPlateforme() const override { return Dossier; }

 private:
  std::string Dossier;
  std::vector<std::string>& Journal;
};

// Stands in for the services the data work groups call. Construction installs the object as the
// current services and destruction puts null back, so two of them must not overlap: the first one
// destroyed would remove the other.
class TServicesGestionnairesEssai : public IServicesGroupesDonnees {
 public:
  explicit TServicesGestionnairesEssai(std::vector<std::string>& journal) : Journal(journal) {
    DefinirServicesGroupesDonnees(this);
  }
  ~TServicesGestionnairesEssai() override { DefinirServicesGroupesDonnees(nullptr); }
  bool AfficherRepartition() const override { return true; }
  void RecalculerRepartition() override {
    Journal.push_back("recalcul");
    // The entry is written before the throw, so the journal shows that the recomputation was
    // attempted even when it fails.
    if (Echec) throw std::runtime_error("distribution impossible");
  }
  std::uint32_t NombreEtablissementsAvecDonneesAdministratives() const override { return Etablissements; }
  std::string NomBaseAdministrative(std::uint8_t) const override { return "SIECLE"; }
  std::int32_t CodeVersionFichiersGEP() const override { return -1; }
  bool Echec = false;
  // Zero makes a user's choice of "GEP" refused with a message; a single establishment is enough
  // to let it through.
  std::uint32_t Etablissements = 0;

 private:
  std::vector<std::string>& Journal;
};

// The conditions' context over a real base of the program.
class TContexteAvecBase : public TContexteAffichagesEssai {
 public:
  // Null until the test assigns the base it has created. The object does not own it.
  const TBaseApplication* Base() const override { return BaseApp; }
  TBaseApplication* BaseApp = nullptr;
};

// Fixture for the data work groups. It adds to the common one a client application and the
// services double, both writing to the same journal, so a test can compare the exact sequence of
// calls that a choice of tab or work group sets off.
class GestionnairesDonnees : public GroupesDeTravailBase {
 protected:
  void SetUp() override {
    GroupesDeTravailBase::SetUp();
    ApplicationClient = CreerPossede<TApplicationDonneesEssai>(Reglages.Dossier().string(), Journal);
    // The starting set of features. Tests that need others assign the whole list again rather than
    // add to this one.
    Contexte.Fonctionnalites = {"RepartitionService", "GestionGEP", "ImportSTSWEB"};
    Application.Chargee = true;
  }
  void TearDown() override {
    // The set goes first, while the application and the services still exist, because freeing a
    // set can call the deactivation handler of its current work group.
    Groupes.reset();
    ApplicationClient.reset();
    GroupesDeTravailBase::TearDown();
  }
  // Neither lookup is checked for null, so the work group must have been declared in the current
  // set, with that tab in its table, before this is called.
  TOnglet* Onglet(const char* groupe, const char* onglet) const {
    return Groupes->Chercher(groupe)->Onglets()->Chercher(onglet);
  }

  TReglagesTemporaires Reglages;
  std::vector<std::string> Journal;
  // Built from the journal, so it has to stay declared after it. Members are destroyed in reverse
  // order, which also keeps the journal alive until the application and the services are gone.
  TServicesGestionnairesEssai Services{Journal};
  TPossede<TApplicationDonneesEssai> ApplicationClient;
};

// Plays four choices of "REPAR" for both keys: a first one, a return to the tab, a recomputation
// that throws and a refusal. Between them "MAT" is made current again, so that choosing "REPAR" is
// a real change of tab.
TEST_F(GestionnairesDonnees, ChoosingTheDistributionAsksTheBaseAloneThenRecomputesWithTheTasksSuspended) {
  for (const char* cle : {"ZOKANNUEL", "ZOK"}) {
    SCOPED_TRACE(cle);
    // A new set for each key, so the second turn inherits no current tab from the first.
    Groupes = std::make_unique<TGroupesDeTravailZOK>(Contexte);
    Groupes->DeclarerGroupe(cle, *DeclarationGroupeDeTravail(cle));
    ASSERT_TRUE(Onglet(cle, "MAT")->Activer(true, 1));

    // Drops whatever the choice of "MAT" may have written, so the comparison covers the choice of
    // "REPAR" alone.
    Journal.clear();
    ASSERT_TRUE(Onglet(cle, "REPAR")->Activer(false, 1));
    // The order matters as much as the content: the base is asked for before anything is
    // suspended, and the tasks stay suspended for the whole recomputation.
    EXPECT_EQ(Journal, (std::vector<std::string>{"exclusivite 0", "suspendre", "recalcul", "reprendre"}));
    EXPECT_EQ(Groupes->Chercher(cle)->Onglets()->Courant()->Nom, "REPAR");
    // Each time the tab becomes current.
    ASSERT_TRUE(Onglet(cle, "MAT")->Activer(false, 1));
    Journal.clear();
    ASSERT_TRUE(Onglet(cle, "REPAR")->Activer(false, 1));
    EXPECT_EQ(Journal, (std::vector<std::string>{"exclusivite 0", "suspendre", "recalcul", "reprendre"}));

    // A recomputation that raises leaves the tasks resumed.
    ASSERT_TRUE(Onglet(cle, "MAT")->Activer(false, 1));
    Services.Echec = true;
    Journal.clear();
    // The exception reaches the caller of Activer, yet the journal must still end with
    // "reprendre": resuming cannot depend on the recomputation returning normally.
    EXPECT_THROW((void)Onglet(cle, "REPAR")->Activer(false, 1), std::runtime_error);
    EXPECT_EQ(Journal, (std::vector<std::string>{"exclusivite 0", "suspendre", "recalcul", "reprendre"}));
    // The services live as long as the fixture, so a flag left set would make the recomputation
    // fail for the second key too.
    Services.Echec = false;

    // Refused the base alone, the previous tab stays and nothing is recomputed.
    ASSERT_TRUE(Onglet(cle, "MAT")->Activer(false, 1));
    ApplicationClient->Exclusivite = false;
    Journal.clear();
    // The refusal acts as a veto. Activer returns false and the journal stops at the request, so
    // the tasks are neither suspended nor resumed.
    EXPECT_FALSE(Onglet(cle, "REPAR")->Activer(false, 1));
    EXPECT_EQ(Journal, (std::vector<std::string>{"exclusivite 0"}));
    EXPECT_EQ(Groupes->Chercher(cle)->Onglets()->Courant()->Nom, "MAT");
    ApplicationClient->Exclusivite = true;
  }
}

// The second argument of Activer separates the two paths: 1 notifies, as for a user's choice, and
// runs the check that may refuse; 0 is a program's activation and skips it.
TEST_F(GestionnairesDonnees, WithoutAdministrationDataAUsersChoiceOfGEPShowsTheMessageAProgramActivationDoesNot) {
  Groupes->DeclarerGroupe("ZOK", GroupeDeTravailDonnee);
  TGroupeDeTravailZOK* gep = Groupes->DeclarerGroupe("GEP", GroupeDeTravailGEP);
  // The older layout is the one where "ZOK" is present, so it can serve as the work group that
  // stays current after the refusal.
  Contexte.Quotidienne = false;
  ASSERT_TRUE(Groupes->Chercher("ZOK")->Activer(false, 1));

  Journal.clear();
  EXPECT_FALSE(gep->Activer(false, 1));
  ASSERT_EQ(Journal.size(), 1u);
  // A search anchored at position 0 is a test of the prefix. The wording of the message is left
  // free.
  EXPECT_EQ(Journal[0].rfind("message ", 0), 0u) << Journal[0];
  EXPECT_EQ(Groupes->Courant()->Nom, "ZOK");

  Journal.clear();
  // There is still no establishment with data here, so success shows that the check was not
  // consulted rather than that it passed.
  EXPECT_TRUE(gep->Activer(false, 0));
  EXPECT_TRUE(Journal.empty());
  EXPECT_EQ(Groupes->Courant(), gep);

  // With data of an establishment, the user's choice goes through.
  ASSERT_TRUE(Groupes->Chercher("ZOK")->Activer(false, 1));
  Services.Etablissements = 1;
  EXPECT_TRUE(gep->Activer(false, 1));
  EXPECT_TRUE(Journal.empty());
  EXPECT_EQ(Groupes->Courant(), gep);
}

// The caption depends on two things together: the origin stored in the base and the feature
// "ImportSTSWEB". The base is given the STSWEB origin once and keeps it, and the cases then vary
// the features and the loaded state.
TEST_F(GestionnairesDonnees, TheGEPWorkGroupIsCaptionedAfterItsSourceAndPresentWithItsFeature) {
  TContexteApplication contexteBases{&CreerBaseApplication};
  // The cast holds because this context makes its bases with CreerBaseApplication.
  auto* base = static_cast<TBaseApplication*>(contexteBases.BaseParNumero(0));
  base->CreerBase((Reglages.Dossier() / "gep.ZOK").string(), {}, nullptr);
  TResultatParCode* r = nullptr;
  // The order goes through the normal route for changing a record and sets the origin on the main
  // establishment, the one a set without "GEP" also falls back to at the end.
  ASSERT_TRUE(ExecuterSurArticleGenre(GenreEtablissement, base, "TOrdreModifierOrigineConstructionEtablissement",
                                      TEtablissement::NumeroPrincipal(base), &r, 0,
                                      [](TOrdreDBReseauModal* o) { o->SetEntier(0, OrigineSTSWEB); }));
  TContexteAvecBase contexte;
  contexte.BaseApp = base;
  // Replaces the set made by the fixture, whose context is not the one that gives access to this
  // base.
  Groupes = std::make_unique<TGroupesDeTravailZOK>(contexte);
  TGroupeDeTravailZOK* gep = Groupes->DeclarerGroupe("GEP", GroupeDeTravailGEP);

  // The first three fields are set before the update, the last three are what it must give. In the
  // keys, "~" marks an element that cannot be chosen and "-" one that is not shown. The second
  // case repeats the first, so nothing changes; the third drops the import and the caption goes
  // from "STS" to "GEP"; the fourth unloads the base, giving "~GEP"; the fifth removes the
  // feature, giving "-~GEP" even with a base loaded.
  struct TCas {
    bool ImportSTSWEB, GestionGEP, Chargee;
    const char* Libelle;
    const char* Cles;
    bool Change;
  };
  // Each case starts from the previous one's state.
  for (const TCas& c : std::initializer_list<TCas>{
           {true, true, true, "STS", "GEP", true},
           {true, true, true, "STS", "GEP", false},
           {false, true, true, "GEP", "GEP", true},
           {false, true, false, "GEP", "~GEP", true},
           {false, false, true, "GEP", "-~GEP", true},
       }) {
    SCOPED_TRACE(c.Libelle);
    contexte.Fonctionnalites = {"GestionGEP"};
    if (!c.GestionGEP) contexte.Fonctionnalites.clear();
    if (c.ImportSTSWEB) contexte.Fonctionnalites.insert("ImportSTSWEB");
    Application.Chargee = c.Chargee;
    bool change = false;
    Groupes->MettreAJourArborescence(change);
    EXPECT_EQ(gep->Libelle.toStdString(), c.Libelle);
    EXPECT_EQ(gep->LibelleCourt.toStdString(), c.Libelle);
    EXPECT_EQ(Cles(*Groupes), c.Cles);
    EXPECT_EQ(change, c.Change);
  }
  // Its four source lists are named after the source, the services list keeps its caption.
  contexte.Fonctionnalites = {"GestionGEP"};
  // The last case left the work group absent, so the feature and the base are restored and the
  // tree updated before its tabs are examined.
  Application.Chargee = true;
  bool change = false;
  Groupes->MettreAJourArborescence(change);
  EXPECT_EQ(Cles(*gep->Onglets()), "MAT PROF CLA GROUPE SERV");
  for (const char* onglet : {"MAT", "PROF", "CLA", "GROUPE"}) {
    const TAffichage* liste = gep->Onglets()->Chercher(onglet)->Affichages()->Chercher("LISTE");
    EXPECT_TRUE(liste->Visible && liste->Actif) << onglet;
    EXPECT_EQ(liste->Libelle.toStdString(), LibelleListeGEP(contexte)) << onglet;
  }
  // Each source list has the work group's state handler: shown but not chosen without a base,
  // gone without the feature.
  struct TEtat {
    // The first two fields are the input, the others the expected result. The list starts visible
    // and active; the third state differs from the second by the loaded base alone, and without
    // the feature that changes nothing.
    bool GestionGEP, Chargee, Visible, Actif, Change;
  };
  for (const char* onglet : {"MAT", "PROF", "CLA", "GROUPE"}) {
    TAffichage* liste = gep->Onglets()->Chercher(onglet)->Affichages()->Chercher("LISTE");
    ASSERT_TRUE(liste->SurMiseAJour) << onglet;
    for (const TEtat& e : {TEtat{true, false, true, false, true}, TEtat{false, false, false, false, true},
                           TEtat{false, true, false, false, false}, TEtat{true, true, true, true, true}}) {
      contexte.Fonctionnalites.clear();
      if (e.GestionGEP) contexte.Fonctionnalites.insert("GestionGEP");
      TContexteMAJArborescence maj;
      maj.BaseChargee = e.Chargee;
      // Starts at the opposite of the expected value, so a handler that forgot to write its answer
      // would fail in both directions.
      bool c = !e.Change;
      // The handler is called directly, so the loaded state it sees is the one in this update
      // context and not the application's.
      liste->SurMiseAJour(maj, liste, c);
      EXPECT_EQ(liste->Visible, e.Visible) << onglet << " " << e.GestionGEP << e.Chargee;
      EXPECT_EQ(liste->Actif, e.Actif) << onglet << " " << e.GestionGEP << e.Chargee;
      EXPECT_EQ(c, e.Change) << onglet << " " << e.GestionGEP << e.Chargee;
    }
  }
  // The work group keeps the establishment it shows, 1 at its creation; a set without it
  // shows the base's main establishment.
  ASSERT_NE(Groupes->EtatGEP(), nullptr);
  EXPECT_EQ(Groupes->EtablissementGEPCourant(), 1u);
  // A value other than the initial 1, to show that the getter reads the state kept by the work
  // group.
  Groupes->EtatGEP()->EtablissementCourant = 7;
  EXPECT_EQ(Groupes->EtablissementGEPCourant(), 7u);
  // No work group is declared in this set, so there is no state to read and the number comes from
  // the base.
  TGroupesDeTravailZOK sansGEP(contexte);
  EXPECT_EQ(sansGEP.EtatGEP(), nullptr);
  EXPECT_EQ(sansGEP.EtablissementGEPCourant(), TEtablissement::NumeroPrincipal(base));
}

// In the default layout the older work groups are declared but absent; the student card of the
// annual timetable needs its right in consultation, the distribution tab is never there.
TEST_F(GestionnairesDonnees, TheDefaultLayoutDeclaresTheOlderWorkGroupsAbsent) {
  Contexte.Quotidienne = true;
  Contexte.Fonctionnalites = {"RepartitionService", "PrevisionServices", "GestionVSDesProfesseur", "GestionServices"};
  Groupes->CreerGroupesDeTravail();
  bool change = false;
  Groupes->MettreAJourArborescence(change);
  for (const char* absent : {"ZOK", "PREV", "PREP"}) {
    ASSERT_NE(Groupes->Chercher(absent), nullptr) << absent;
    EXPECT_FALSE(Groupes->Chercher(absent)->Visible) << absent;
  }
  for (const char* present : {"ZOKANNUEL", "PRER"}) EXPECT_TRUE(Groupes->Chercher(present)->Visible) << present;
  TOnglet* prof = Onglet("ZOKANNUEL", "PROF");
  EXPECT_FALSE(prof->Affichages()->Chercher("FICHE")->Visible);
  EXPECT_TRUE(prof->Affichages()->Chercher("SERVS")->Visible);
  // Shown here outside consultation; the same tab disappears below once the context is in
  // consultation.
  EXPECT_TRUE(Onglet("ZOKANNUEL", "REPAR")->Visible);

  Contexte.Consultation = true;
  Contexte.DroitsEssai = DroitsConsultationDuNiveau(3);
  Groupes->MettreAJourArborescence(change);
  EXPECT_FALSE(Onglet("ZOKANNUEL", "REPAR")->Visible);

  // Without a base loaded the annual timetable is there but cannot be chosen.
  Application.Chargee = false;
  Groupes->MettreAJourArborescence(change);
  EXPECT_TRUE(Groupes->Chercher("ZOKANNUEL")->Visible);
  EXPECT_FALSE(Groupes->Chercher("ZOKANNUEL")->Actif);
}

// The mirror of the default layout: the same routine declares both families, and the layout flag
// decides which is visible. The absent ones can still be looked up.
TEST_F(GestionnairesDonnees, TheOlderLayoutShowsTheDataWorkGroupInPlaceOfTheAnnualTimetable) {
  Contexte.Quotidienne = false;
  Contexte.Fonctionnalites = {"PrevisionServices"};
  Groupes->CreerGroupesDeTravail();
  bool change = false;
  Groupes->MettreAJourArborescence(change);
  for (const char* present : {"ZOK", "PREV", "PREP"})
    EXPECT_TRUE(Groupes->Chercher(present)->Visible && Groupes->Chercher(present)->Actif) << present;
  for (const char* absent : {"ZOKANNUEL", "PRER"}) EXPECT_FALSE(Groupes->Chercher(absent)->Visible) << absent;
  // The tab of guardians needs the base's management of students, which no base gives here.
  EXPECT_FALSE(Onglet("ZOK", "RESP")->Visible);
  // A hidden tab keeps a current display, so it has one ready if it becomes visible.
  EXPECT_EQ(Groupes->Chercher("ZOK")->Onglets()->Chercher("RESP")->Enfants->Courant()->Nom, "FICHE");
}

}  // namespace
}  // namespace brevanor::test
