/*
 * Drives an application without a window through its life: nested starts and ends, the message
 * loop, idle services, numbered bases, session marks, automatic tasks, the temporary folder and
 * the stop of a service. The frame built in chaineApplication writes its calls in a journal, and
 * comparing whole vectors checks order and count together. Executer returns only once its loop is
 * told to end, so the tests post the messages that end it beforehand. The current application and
 * the service registry are reached through global calls, which is why tests remove their services
 * and one test destroys its application before making another.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <typeinfo>

#include "OutilsApplication.h"
#include "app/application/InstanceApplication.h"
#include "core/services/Services.h"
#include "kernel/Verifiables.h"
#include "netbase/NetBase.h"

namespace brevanor::test {
namespace {

// The frame and the application keep writing to the journal after this returns, so the caller's
// vector must outlive the application. The tests declare it first, so it is destroyed last.
TPossede<TApplicationEssai> chaineApplication(const TDossierEssai& dossier, std::vector<std::string>& journal,
                                              std::vector<std::string> arguments = {}, std::string nomService = {}) {
  auto application = CreerPossede<TApplicationEssai>(dossier.Texte(), std::move(arguments), std::move(nomService));
  application->DefinirCadre(std::make_unique<TCadreEnregistreur>(journal));
  return application;
}

// The cast is unchecked: it holds only for an application whose frame derives from
// TCadreSansFenetre, as the one set in chaineApplication does.
TCadreSansFenetre& chaineCadre(TApplicationBrevanor& application) {
  return *static_cast<TCadreSansFenetre*>(application.Cadre());
}

// The depth goes 1, 2 on the two starts and 1, 0 on the ends; only the steps 0 to 1 and 1 to 0
// reach the frame.
TEST(ApplicationChaine, ExecuterDemarreBoucleEtTermineUneSeuleFoisMemeAvecUnInitialiserImbrique) {
  TDossierEssai dossier;
  std::vector<std::string> journal;
  auto application = chaineApplication(dossier, journal);
  application->Initialiser();
  application->Initialiser();  // nested: counted, nothing hooked again
  EXPECT_EQ(application->ProfondeurInitialisation(), 2);
  EXPECT_EQ(journal, (std::vector<std::string>{"cadre.accrocher", "cadre.initialiser"}));
  application->Terminer();  // the nested end releases nothing
  EXPECT_EQ(journal.size(), 2u);
  EXPECT_FALSE(application->EstTerminee());
  application->Terminer();
  EXPECT_EQ(journal, (std::vector<std::string>{"cadre.accrocher", "cadre.initialiser", "cadre.decrocher", "cadre.liberer"}));
  EXPECT_TRUE(application->EstTerminee());
  EXPECT_EQ(application->ProfondeurInitialisation(), 0);
  application->Terminer();  // one end too many changes nothing
  EXPECT_EQ(application->ProfondeurInitialisation(), 0);
  EXPECT_EQ(journal.size(), 4u);

  // The whole run: the loop shows the main form and ends on the terminate flag.
  journal.clear();
  // Posted before Executer, which would otherwise wait with nothing to end it. The depth is back
  // to 0, so the same application can run again and hooks its frame a second time.
  chaineCadre(*application).Poster([&] { application->Cadre()->DemanderTerminaison(); });
  EXPECT_EQ(application->Executer(), 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"cadre.accrocher", "cadre.initialiser", "cadre.montrer", "cadre.decrocher",
                                               "cadre.liberer"}));
  // The user's data folder: the application's name and major version under the platform's.
  EXPECT_EQ(application->RepertoireDonneesUtilisateur(),
            (dossier.Chemin / (application->NomApplication() + "14")).string() + "/");
  // The folder is still there after the run has ended, unlike the temporary folder, which goes
  // with the application.
  EXPECT_TRUE(std::filesystem::is_directory(dossier.Chemin / (application->NomApplication() + "14")));
}

// A failed start doesn't escape as an exception: Executer returns 1, EchecDemarrage keeps the
// reason and the user gets exactly one notice.
TEST(ApplicationChaine, SansDossierDeDonneesLeDemarrageEchoueClairementEtLeCodeDeSortieNEstPasZero) {
  std::vector<std::string> journal;
  auto application = CreerPossede<TApplicationEssai>(std::string());  // the platform knows no folder
  application->DefinirCadre(std::make_unique<TCadreEnregistreur>(journal));
  EXPECT_EQ(application->Executer(), 1);
  EXPECT_NE(application->EchecDemarrage().find("Dossier des données de l'utilisateur introuvable"), std::string::npos);
  ASSERT_EQ(application->Notices.size(), 1u);
  EXPECT_NE(application->Notices[0].find("erreur"), std::string::npos);
  EXPECT_NE(application->Notices[0].find("introuvable"), std::string::npos);
  // The framework was told to end: the loop showed nothing, the end released what was set up.
  EXPECT_TRUE(application->Cadre()->DoitTerminer());
  EXPECT_EQ(journal, (std::vector<std::string>{"cadre.accrocher", "cadre.initialiser", "cadre.decrocher", "cadre.liberer"}));
  EXPECT_EQ(application->ProfondeurInitialisation(), 0);
}

// A service of the application's idle passes that writes its name in the journal.
class TServiceJournal : public TServiceBrevanor {
 public:
  TServiceJournal(std::string nom, std::vector<std::string>& journal)
      : TServiceBrevanor(std::move(nom), Creer<TStockageInterfaces>(this)), Journal(journal) {}
  TObject* Traiter() override {
    // The name is written before Action runs, so the pass that asks for the end of the program
    // still appears in the journal.
    Journal.push_back(Nom);
    if (Action) Action();
    return nullptr;
  }
  // Optional: calling an empty std::function throws, hence the test in Traiter.
  std::function<void()> Action;
  std::vector<std::string>& Journal;
};

// Registration order is mixed on purpose: g0p2 comes first but runs last in its group, because the
// lower rank goes first. g0p0a and g0p0b share rank 0 and keep the order in which they were
// registered.
TEST(ApplicationChaine, LaBoucleLanceLeGroupe0FileVideAvantLInactiviteEtLeGroupe1PuisUnDernierPassageEtArreteTout) {
  TDossierEssai dossier;
  std::vector<std::string> journal;
  auto application = chaineApplication(dossier, journal);
  std::vector<std::string> passages;
  auto g0p2 = CreerPossede<TServiceJournal>("g0p2", passages);
  auto g0p0a = CreerPossede<TServiceJournal>("g0p0a", passages);
  auto g0p0b = CreerPossede<TServiceJournal>("g0p0b", passages);
  auto g1p1 = CreerPossede<TServiceJournal>("g1p1", passages);
  auto g1p0 = CreerPossede<TServiceJournal>("g1p0", passages);
  EXPECT_TRUE(TServicesApplication::Enregistrer(g0p2.get(), 0, 2, true));
  EXPECT_TRUE(TServicesApplication::Enregistrer(g0p0a.get(), 0, 0, true));
  EXPECT_TRUE(TServicesApplication::Enregistrer(g0p0b.get(), 0, 0, true));
  EXPECT_TRUE(TServicesApplication::Enregistrer(g1p1.get(), 1, 1, true));
  EXPECT_TRUE(TServicesApplication::Enregistrer(g1p0.get(), 1, 0, true));
  // The chained handler runs between the two groups: after the last service of group 0 and before
  // the first of group 1.
  application->DefinirGestionnaireInactiviteChaine([&] { passages.push_back("chaine"); });
  // The first group-1 pass ends the program; a message comes before any idle time.
  g1p1->Action = [&] { application->Cadre()->DemanderTerminaison(); };
  chaineCadre(*application).Poster([&] { passages.push_back("message"); });

  EXPECT_EQ(application->Executer(), 0);
  // Only group 0 gets the pass after the loop; neither the chained handler nor group 1 is called
  // again.
  EXPECT_EQ(passages, (std::vector<std::string>{"message", "g0p0a", "g0p0b", "g0p2", "chaine", "g1p0", "g1p1",  // idle
                                                "g0p0a", "g0p0b", "g0p2"}));  // after the loop
  for (TServiceJournal* s : {g0p2.get(), g0p0a.get(), g0p0b.get(), g1p1.get(), g1p0.get()}) {
    // The services were registered active and the end of the run switched them off, yet they stay
    // registered, so Retirer still succeeds. They are removed here because they are destroyed
    // before the application, which was declared earlier.
    EXPECT_FALSE(s->GetActif()) << s->GetNom();
    EXPECT_TRUE(TServicesApplication::Retirer(s));
  }
}

TEST(ApplicationChaine, LesInterfacesEnregistreesUneFoisSontTrouveesParLeurGuid) {
  TDossierEssai dossier;
  std::vector<std::string> journal;
  auto application = chaineApplication(dossier, journal);
  std::vector<std::string> passages;
  auto service = CreerPossede<TServiceJournal>("s", passages);
  application->EnregistrerInterface(service.get());
  // Registering the same object twice leaves one entry and a null is ignored, so the count below
  // is 1 and a single removal brings it to 0.
  application->EnregistrerInterface(service.get());
  application->EnregistrerInterface(nullptr);
  EXPECT_EQ(application->InterfacesSupportant(IService::IID)->Nombre(), 1);
  EXPECT_EQ(application->InterfacesSupportant(IServiceObjets::IID)->Nombre(), 0);
  application->RetirerInterface(service.get());
  EXPECT_EQ(application->InterfacesSupportant(IService::IID)->Nombre(), 0);
}

TEST(ApplicationChaine, LInterrupteurDInactiviteCoupeLeGroupe1EtUneExceptionDUnTourNArretePasLaBoucle) {
  TDossierEssai dossier;
  std::vector<std::string> journal;
  auto application = chaineApplication(dossier, journal);
  std::vector<std::string> passages;
  auto g1 = CreerPossede<TServiceJournal>("g1", passages);
  ASSERT_TRUE(TServicesApplication::Enregistrer(g1.get(), 1, 0, true));
  application->SetInactiviteActive(false);
  application->DefinirGestionnaireInactiviteChaine([&] { passages.push_back("chaine"); });
  TCadreSansFenetre& cadre = chaineCadre(*application);
  // Three turns, run in order: the first throws, the second proves that the loop went on, the
  // third ends it. The frame receives the exception and writes its text in the journal.
  cadre.Poster([] { throw std::runtime_error("tour en échec"); });
  cadre.Poster([&] { passages.push_back("suite"); });
  cadre.Poster([&] { application->Cadre()->DemanderTerminaison(); });
  EXPECT_EQ(application->Executer(), 0);
  // Neither "chaine" nor "g1" is there: the switch cuts the chained handler as well as group 1.
  EXPECT_EQ(passages, std::vector<std::string>{"suite"});
  EXPECT_NE(std::find(journal.begin(), journal.end(), "cadre.exception tour en échec"), journal.end());
  // With the switch on, the idle event calls both.
  application->SetInactiviteActive(true);
  // The end of the run left the service inactive, so it has to be switched on again. SurInactivite
  // is then called directly, with no loop running.
  g1->SetActif(true);
  application->SurInactivite();
  EXPECT_EQ(passages, (std::vector<std::string>{"suite", "chaine", "g1"}));
  EXPECT_TRUE(TServicesApplication::Retirer(g1.get()));
}

TEST(ApplicationChaine, LesBasesParNumero) {
  TDossierEssai dossier;
  std::vector<std::string> journal;
  auto application = chaineApplication(dossier, journal);
  EXPECT_EQ(application->NombreEntreesBases(), 0);
  TNetBase* trois = application->Base(3);
  ASSERT_NE(trois, nullptr);
  // Asking for number 3 grows the table to entries 0 to 3 but makes only base 3; entries 0, 1 and
  // 2 stay empty.
  EXPECT_EQ(application->NombreEntreesBases(), 4);
  EXPECT_EQ(trois->GetNumero(), 3);
  EXPECT_EQ(application->Base(3), trois);  // made once
  EXPECT_TRUE(application->BaseExiste(3));
  // Numbers outside the table, here 4 and -1, are answered with false, as the empty entries are.
  for (std::int32_t n : {0, 1, 2, 4, -1}) EXPECT_FALSE(application->BaseExiste(n)) << n;
  EXPECT_EQ(application->NumeroDeBase(trois), 3);
  EXPECT_EQ(application->NumeroDeBase(nullptr), -1);
  EXPECT_EQ(application->Contexte().BaseExistante(3), trois);

  // The result is an error owned by the caller, or empty on success. An empty entry and a number
  // beyond the table both give an error, and number 9 doesn't grow the table.
  TPossede<TErreur> erreur = application->LibererBase(1);  // an empty entry
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->Message(), "NetBase déjà libérée");
  erreur = application->LibererBase(9);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(application->NombreEntreesBases(), 4);
  EXPECT_TRUE(application->BaseExiste(3));

  // False means no error here: the base is freed, and the pointer trois must not be used from this
  // line on.
  EXPECT_FALSE(application->LibererBase(3));
  EXPECT_FALSE(application->BaseExiste(3));
  EXPECT_EQ(application->Contexte().BaseExistante(3), nullptr);
  EXPECT_TRUE(application->LibererBase(3));  // freed already

  // The global forms answer through the current application, the end frees every base.
  EXPECT_EQ(&ApplicationCourante(), application.get());
  // Asking by number makes the base if needed, here number 0 in the current application.
  TNetBase* zero = NetBaseParNumero(0);
  EXPECT_TRUE(NetBaseExiste(0));
  EXPECT_EQ(NumeroNetBase(zero), 0);
  // Initialiser was not called in this test; the end frees the bases all the same and empties the
  // table.
  application->Terminer();
  EXPECT_FALSE(NetBaseExiste(0));
  EXPECT_EQ(application->NombreEntreesBases(), 0);
}

TEST(ApplicationChaine, MarquesDeSessionEtPremiereBaseLibre) {
  TDossierEssai dossier;
  std::vector<std::string> journal;
  auto application = chaineApplication(dossier, journal);
  EXPECT_FALSE(application->EstMarqueeSession(2));
  // 130 is 128 + 2, so masking with 127 leaves 2.
  application->MarquerSession(130);  // the low 7 bits: 2
  EXPECT_TRUE(application->EstMarqueeSession(2));
  application->MarquerSession(40);  // beyond the 32 marks
  EXPECT_FALSE(application->EstMarqueeSession(40));
  // 40 modulo 32 is 8: a shift that wrapped round would have set mark 8, so this checks that 40
  // was dropped, not folded.
  EXPECT_FALSE(application->EstMarqueeSession(8));
  {
    // Makes base 1 current until the block closes. Both calls inside are ignored: mark 5 isn't set
    // and mark 2 survives the reset.
    TBaseCouranteTemporaire secondaire(&application->Contexte(), 1);
    application->MarquerSession(5);  // only while the main base is current
    application->ReinitialiserSession();
  }
  EXPECT_FALSE(application->EstMarqueeSession(5));
  EXPECT_TRUE(application->EstMarqueeSession(2));
  application->ReinitialiserSession();
  EXPECT_FALSE(application->EstMarqueeSession(2));

  // Loaded bases are those made and given a file.
  auto charger = [&](std::int32_t n) {
    (void)application->Base(n)->DefinirNomFichier((dossier.Chemin / ("base" + std::to_string(n))).string(), false);
  };
  // The number passed is left out of the search: base 0 isn't loaded either, yet the answer is 1.
  EXPECT_EQ(application->PremiereBaseLibre(0), 1);
  EXPECT_EQ(application->NumeroBasePrincipale(), -1);
  (void)application->Base(3);  // made, not loaded
  charger(1);
  charger(2);
  // 1 and 2 are loaded; 3 was made but has no file, so it still counts as free.
  EXPECT_EQ(application->PremiereBaseLibre(0), 3);
  EXPECT_EQ(application->PremiereBaseLibre(3), 0);
  charger(3);
  // With 1, 2 and 3 loaded and 0 left out, nothing remains: the search stops at 3 and gives -1.
  EXPECT_EQ(application->PremiereBaseLibre(0), -1);
  // The file name was given as "base2"; the extension is added by the base.
  EXPECT_EQ(application->NomCourtBase(2), "base2.ZOK");
  EXPECT_EQ(application->DossierBase(2), dossier.Texte() + "/");
  EXPECT_EQ(application->NomFichierBase(0), "");
  charger(0);
  EXPECT_EQ(application->NumeroBasePrincipale(), 0);
  EXPECT_EQ(application->CodePays(), "be");
  EXPECT_EQ(TApplicationClientServeur::CodePaysDe(0), "fr");
  EXPECT_EQ(TApplicationClientServeur::CodePaysDe(7), "ar");
  // 7 still has a code; 8, just past it, gives an empty string.
  EXPECT_EQ(TApplicationClientServeur::CodePaysDe(8), "");
  EXPECT_EQ(application->DateOuMaintenant(45000.5), 45000.5);
  // A finite date comes back unchanged, while infinity stands for no date and is replaced by a
  // finite one.
  EXPECT_FALSE(std::isinf(application->DateOuMaintenant(std::numeric_limits<double>::infinity())));
}

TEST(ApplicationChaine, LesTachesAutomatiquesNeSuiventQueLaBasePrincipale) {
  // Writes each call and its argument as a word, so one comparison checks which calls came
  // through, with what value and in what order.
  struct TTachesEssai : ITachesAutomatiques {
    explicit TTachesEssai(std::vector<std::string>& j) : Journal(j) {}
    void Suspendre(bool s) override { Journal.push_back(s ? "suspendre" : "reprendre"); }
    void ExecuterEnAttente() override { Journal.push_back("en attente"); }
    void Desactiver() override { Journal.push_back("desactiver"); }
    void AppliquerParametres(bool c) override { Journal.push_back(c ? "parametres consultation" : "parametres"); }
    std::vector<std::string>& Journal;
  };
  TDossierEssai dossier;
  std::vector<std::string> journal, taches;
  auto application = chaineApplication(dossier, journal);
  application->SuspendreTachesAutomatiques(true);  // none yet: nothing to do
  application->DefinirTachesAutomatiques(std::make_unique<TTachesEssai>(taches));
  // Set to see what the settings do to the session: applied under base 2 they leave the mark,
  // applied under the main base they clear it.
  application->MarquerSession(3);
  {
    TBaseCouranteTemporaire secondaire(&application->Contexte(), 2);
    application->SuspendreTachesAutomatiques(true);
    application->DesactiverTachesAutomatiques();
    application->AppliquerParametresTaches(false);
  }
  EXPECT_TRUE(taches.empty());
  EXPECT_TRUE(application->EstMarqueeSession(3));
  application->SuspendreTachesAutomatiques(true);
  application->SuspendreTachesAutomatiques(false);
  application->ExecuterTachesEnAttente();
  application->DesactiverTachesAutomatiques();
  application->AppliquerParametresTaches(true);
  EXPECT_EQ(taches, (std::vector<std::string>{"suspendre", "reprendre", "en attente", "desactiver", "parametres consultation"}));
  EXPECT_FALSE(application->EstMarqueeSession(3));  // a base loaded as main base starts a new session
}

TEST(ApplicationChaine, LeDossierTemporaireEstALApplicationSeuleEtDisparaitALaFin) {
  TDossierEssai dossier;
  std::vector<std::string> journal;
  auto application = chaineApplication(dossier, journal);
  application->Initialiser();
  const std::string temporaire = application->RepertoireTemporaire();
  EXPECT_EQ(application->RepertoireTemporaire(), temporaire);
  // No trailing slash, unlike the user's data folder, so callers add their own before a file name.
  EXPECT_NE(temporaire.back(), '/');
  // rfind from position 0 can only match at the start, so this tests that the folder's name begins
  // with the application's name and a dot.
  EXPECT_EQ(std::filesystem::path(temporaire).filename().string().rfind(application->NomApplication() + ".", 0), 0u);
  struct stat etat {};
  ASSERT_EQ(::stat(temporaire.c_str(), &etat), 0);
  // The mask drops the file type bits; what is left must give rights to the owner alone.
  EXPECT_EQ(etat.st_mode & 0777, 0700u);
  // Leaves a file in the folder so that the end has to remove a folder that isn't empty. The
  // stream is a temporary, closed at the end of this statement.
  std::ofstream(temporaire + "/copie.ZOK") << "x";
  application->Terminer();
  EXPECT_FALSE(std::filesystem::exists(temporaire));
}

TEST(ApplicationChaine, LesErreursDesVerifiablesSontSignaleesEtLesAccesseursVerifientLaClasse) {
  TDossierEssai dossier;
  std::vector<std::string> journal;
  auto application = chaineApplication(dossier, journal);
  auto erreur = CreerPossede<TErreur>("Index corrompu");
  TSingletonVerifiables::ClasseStatique().Notifier(IdEvtErreursVerification, erreur.get());
  EXPECT_EQ(application->Notices, std::vector<std::string>{"erreur Erreur Base de données : Index corrompu"});
  EXPECT_EQ(&ApplicationVarnox(), application.get());
  EXPECT_EQ(&ApplicationClientServeur(), application.get());
  // The first application must be gone before the next one is made, since the global accessors
  // answer with the current one.
  application.reset();
  EXPECT_EQ(ApplicationExistante(), nullptr);
  auto racine = CreerPossede<TApplicationBrevanor>();
  EXPECT_EQ(FabriqueInstanceApplication(), racine.get());
  // The current application is of the root class only, so the accessors that return a derived
  // class throw instead of handing out a wrong reference.
  EXPECT_THROW((void)ApplicationVarnox(), std::bad_cast);
  EXPECT_THROW((void)ApplicationClientServeur(), std::bad_cast);
}

// A service manager that runs the service until it is told to stop, then returns.
class TRepartiteurEssai : public IRepartiteurServices {
 public:
  bool Repartir(const std::vector<TEntreeTableService>& table, std::uint32_t&) override {
    // Runs without holding M: registering the handler and reporting a status both lock it, and a
    // std::mutex can't be locked twice by one thread.
    table.front().ProcedurePrincipale();
    std::function<void(std::uint32_t)> gestionnaire;
    {
      std::unique_lock v(M);
      // The condition is tested before waiting, so a stop requested or reported earlier isn't
      // missed, and a spurious wake-up goes back to waiting.
      C.wait(v, [&] { return Arret || Arrets > 0; });
      if (Arrets > 0) return true;  // the program reported the stop itself
      // Copied under the lock and called after it is released, because the handler may report a
      // status, which takes M again. A handler must have been registered by then: an empty one
      // would throw.
      gestionnaire = Gestionnaire;
    }
    gestionnaire(SERVICE_CONTROLE_ARRET);
    return true;
  }
  THandleStatutService EnregistrerGestionnaire(const std::string&, std::function<void(std::uint32_t)> g) override {
    std::lock_guard v(M);
    Gestionnaire = std::move(g);
    return 9;
  }
  bool SignalerStatut(THandleStatutService, const TStatutService& statut) override {
    std::lock_guard v(M);
    // Counts only the reports of the stopped state, so that a second report of the same stop would
    // show as 2.
    if (statut.EtatCourant == SERVICE_ARRETE) ++Arrets;
    C.notify_all();
    return true;
  }
  void DemanderArret() {
    std::lock_guard v(M);
    Arret = true;
    C.notify_all();
  }
  int NombreArrets() {
    std::lock_guard v(M);
    return Arrets;
  }

 private:
  std::mutex M;
  std::condition_variable C;
  std::function<void(std::uint32_t)> Gestionnaire;
  bool Arret = false;
  int Arrets = 0;
};

TEST(ApplicationChaine, LArretDuServicePourLeGestionnaireFinitLaBoucleEtTerminerNeLeSignalePasDeNouveau) {
  TDossierEssai dossier;
  std::vector<std::string> journal;
  // Declared before the application, which receives its address, so that it is destroyed after it.
  TRepartiteurEssai repartiteur;
  auto application = chaineApplication(dossier, journal, {"/SVC"}, "Brevanor");
  ASSERT_TRUE(application->ServiceNT().ModeService());
  application->DefinirRepartiteurServices(&repartiteur);
  // Runs inside the application's loop: it wakes Repartir, which sends the stop control to the
  // registered handler, and that ends the loop.
  chaineCadre(*application).Poster([&] { repartiteur.DemanderArret(); });
  EXPECT_EQ(application->Executer(), 0);  // the loop ends on the quit message of the dispatcher's thread
  EXPECT_TRUE(application->ServiceNT().EstArrete());
  // One report for the whole run: the end of the program that follows the handler's stop adds
  // none.
  EXPECT_EQ(repartiteur.NombreArrets(), 1);

  // Without a service name the switch does nothing: the normal program runs.
  std::vector<std::string> autre;
  auto normale = chaineApplication(dossier, autre, {"/svc"});
  EXPECT_FALSE(normale->ServiceNT().ModeService());
}

}  // namespace
}  // namespace brevanor::test
