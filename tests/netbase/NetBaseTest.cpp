// The life of a shared database: creation, opening and its refusals, saving and the work
// session, copies, open modes, merge phases, deletion of its files, and the context that
// holds the bases by number.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "netbase/DeclarationsTables.h"
#include "netbase/FichierBase.h"
#include "netbase/FichierReseau.h"
#include "netbase/OutilsBase.h"

namespace brevanor::test {

namespace fs = std::filesystem;

// A base that declares its tables from a registry and notes its hooks.
class TNetBaseVie : public TNetBase {
  BV_CLASSE(TNetBaseVie)

 public:
  using TNetBase::TNetBase;
  // Read through the pointer each time tables are declared, so a test may refill the registry
  // after building the base, as long as it does so before creating or opening it.
  const TRegistreGenresTables* Genres = nullptr;  // not owned
  std::vector<std::uint8_t> Phases;
  std::function<void(std::uint8_t, std::uint8_t)> SurEchec;
  std::vector<std::string> NomsProposes;

  // Without a registry the base declares no table, so Genres must be set before this hook runs.
  void DeclarerTables() override {
    if (Genres != nullptr) DeclarerTablesDe(*Genres);
  }
  // The cast is unchecked: a copy must itself be a TNetBaseVie. Both bases then share one
  // registry, which has to outlive them, while each keeps its own list of proposed names.
  void InitialiserCopie(TNetBase* copie) override {
    static_cast<TNetBaseVie*>(copie)->Genres = Genres;
    static_cast<TNetBaseVie*>(copie)->NomsProposes = NomsProposes;
  }
  void ChargerFichiers(TClasseFormat, IProgressionBase*) override { (void)LireFichiers(nullptr); }
  // Takes the files of the formats it reads; the plain base refuses every file.
  bool AccepterFichier(std::int32_t code, TClasseFormat classe, TErreur*& erreur,
                       const TVersionLogiciel& entete) override {
    // The inherited check runs first in every case. When it refuses, a file still passes if its
    // code is 1 and it has a format class, so a null class stays refused.
    return TNetBase::AccepterFichier(code, classe, erreur, entete) || (code == 1 && classe != nullptr);
  }
  TResultat* FaireAvantFusion(TNetBase* source, TNetParametresFusion* p) override {
    // Genre is read at the moment of the call, not from the request: a merge asked with 2 leaves
    // {0, 2} here, because the parameters carry 0 during the first phase.
    Phases.push_back(p->Genre);
    return TNetBase::FaireAvantFusion(source, p);
  }
  void SignalerEchecOuverture(std::uint8_t mode, std::uint8_t suivant, const std::vector<TNetFichier*>&) override {
    if (SurEchec) SurEchec(mode, suivant);
  }
  // Stands in for the user: each call uses up the first proposed name, and an empty list answers
  // false, as a user who gives up would.
  bool DemanderNomFichier(std::int32_t, std::string& nom) override {
    if (NomsProposes.empty()) return false;
    nom = NomsProposes.front();
    NomsProposes.erase(NomsProposes.begin());
    return true;
  }
};
BV_DEFINIR_CLASSE(TNetBaseVie, TNetBase)

// A table whose default content is one record of value 99.
class TNetQoInitialisee : public TNetQoEssai {
  BV_CLASSE(TNetQoInitialisee)

 public:
  TNetQoInitialisee(TNetBase* base, std::string nom) : TNetQoEssai(base, std::move(nom)) {
    // The hook receives the plain table type. The cast down holds because the hook is set on this
    // class alone, and the record it adds gets identifier 1.
    Proc.Initialisation = [](TNetQo* t) { static_cast<TNetQoInitialisee*>(t)->Ajouter(99); };
  }
};
BV_DEFINIR_CLASSE(TNetQoInitialisee, TNetQoEssai)

TCustomNetTable* netBaseVieTableEssai(TNetBase* base, const std::string& nom, const std::string&, bool ids) {
  return Creer<TNetQoEssai>(base, nom, ids);
}
// The table, and a second, empty file of the base.
TCustomNetTable* netBaseVieDeuxFichiers(TNetBase* base, const std::string& nom, const std::string&, bool ids) {
  (void)base->FichierDeBase(".ZO2", nullptr);
  return Creer<TNetQoEssai>(base, nom, ids);
}
// Unlike the other factories, this one drops the identifier flag, since the table's constructor
// takes no such argument.
TCustomNetTable* netBaseVieTableInitialisee(TNetBase* base, const std::string& nom, const std::string&, bool) {
  return Creer<TNetQoInitialisee>(base, nom);
}

// Notes the texts and steps of a progress.
struct TProgressionVie : IProgressionBase {
  std::vector<std::string> Textes;
  // Counted apart so that a test can compare them: unequal totals mean a step was begun and not
  // ended, or the reverse.
  int Debuts = 0, Fins = 0;
  void AfficherTexte(const std::string& t) override { Textes.push_back(t); }
  void Demarrer() override { ++Debuts; }
  void Terminer() override { ++Fins; }
};

class NetBaseVie : public BaseEssai {
 protected:
  void SetUp() override {
    BaseEssai::SetUp();
    annuler = true;  // a file held elsewhere is not waited for
    // The registry is filled before any base exists. Tests that need another set of tables add to
    // it or empty it before they create or open their base.
    ASSERT_TRUE(genres.Ajouter({"ESSAI", ".ZOK", &netBaseVieTableEssai, true}));
  }
  std::string CheminVie(const std::string& nom = "vie.ZOK") const { return (reglages.Dossier() / nom).string(); }
  // The base comes back without a file or declared tables, but with its registry already set; the
  // caller owns it and still has to call CreerBase or OuvrirBase.
  TPossede<TNetBaseVie> Nouvelle(std::int32_t numero = 0) {
    auto b = CreerPossede<TNetBaseVie>(&contexte, numero, std::string(), ".ZOK", nullptr, &CreerSessionEssai);
    b->Genres = &genres;
    return b;
  }
  // Gives null when the tables are not declared yet or the table is of another type. Callers use
  // the result unchecked, so call it after a successful creation or opening.
  TNetQoEssai* TableVie(TNetBase* b) { return dynamic_cast<TNetQoEssai*>(b->TableParNom("ESSAI")); }
  // A created base holding the values, saved and closed.
  void BaseCreee(std::initializer_list<std::uint32_t> valeurs) {
    // The base lives only as long as this helper, so the tests can reopen the same file under the
    // same number 1 afterwards.
    auto b = Nouvelle(1);
    b->CreerBase(CheminVie(), {}, nullptr);
    // Identifiers follow the order of the values, from 1: {7, 8} gives 7 the identifier 1 and 8
    // the identifier 2.
    for (std::uint32_t v : valeurs) TableVie(b.get())->Ajouter(v);
    // A failed ASSERT leaves this helper alone, not the test that called it, which would then go
    // on with an unsaved file.
    ASSERT_EQ(b->Enregistrer(), nullptr);
  }
  // The message of the failure of an opening.
  std::string RefusOuverture(const std::string& chemin) {
    auto b = Nouvelle(2);
    try {
      b->OuvrirBase(chemin, {}, nullptr);
    } catch (const EExceptionNet& e) {
      // A refused opening must also give back its lock; this is checked here for each refusal the
      // test provokes.
      EXPECT_FALSE(b->Controle()->EstVerrouille());
      return TexteComplet(e.GetResultat());
    }
    // Returned when nothing was thrown, so that an unexpected success shows up as a readable
    // mismatch with the awaited message.
    return "ouverte";
  }

  TRegistreGenresTables genres;
};

TEST_F(NetBaseVie, CreatedBaseOpensWithItsRecordsAndTheProgramVersion) {
  TProgressionVie creation;
  {
    auto b = Nouvelle(1);
    b->CreerBase(CheminVie(), {}, &creation);
    // An empty list of modes leads to reading and writing.
    EXPECT_EQ(b->GetModeOuverture(), GOF_LectureEcriture);
    EXPECT_TRUE(b->Controle()->EstVerrouille());
    EXPECT_FALSE(b->GetModifiee());
    TableVie(b.get())->Ajouter(10);
    TableVie(b.get())->Ajouter(20);
    EXPECT_TRUE(b->GetModifiee());
    ASSERT_EQ(b->Enregistrer(), nullptr);
    EXPECT_FALSE(b->GetModifiee());
  }
  ASSERT_FALSE(creation.Textes.empty());
  EXPECT_EQ(creation.Textes.front(), "Création de la base " + CheminVie());
  // Compares the two counts without fixing their number, which the creation is free to change.
  EXPECT_EQ(creation.Debuts, creation.Fins);

  TProgressionVie lecture;
  auto b = Nouvelle(1);
  b->OuvrirBase(CheminVie(), {}, &lecture);
  EXPECT_EQ(TableVie(b.get())->Idents(), (std::vector<std::uint32_t>{1, 2}));
  EXPECT_EQ(TableVie(b.get())->ValeurDIdent(2), 20);
  EXPECT_TRUE(TVersionLogiciel::Egales(b->Entete(), VersionProgrammeBase(), 4));
  // The whole list is compared, so one extra text during the reading would fail the test.
  EXPECT_EQ(lecture.Textes, (std::vector<std::string>{"Lecture de la base " + CheminVie()}));
  EXPECT_EQ(lecture.Debuts, 1);
  EXPECT_EQ(lecture.Fins, 1);
}

TEST_F(NetBaseVie, OpeningRefusals) {
  EXPECT_EQ(RefusOuverture(CheminVie("absente.ZOK")), "Le fichier n'existe pas !");
  EcrireOctets(CheminVie("bruit.ZOK"), {1, 2, 3, 4, 5, 6});
  EXPECT_EQ(RefusOuverture(CheminVie("bruit.ZOK")), "Fichier invalide");

  BaseCreee({1});
  auto octets = LireOctets(CheminVie());
  // The header's version record starts at offset 4; its major number 256 bytes further.
  EcrireU32(octets, 4 + 256, LireU32(octets, 4 + 256) + 1);
  // Written under another name so that vie.ZOK stays valid: the last refusal must come from the
  // file being held, not from its contents.
  EcrireOctets(CheminVie("future.ZOK"), octets);
  EXPECT_EQ(RefusOuverture(CheminVie("future.ZOK")), "Lecture de base ultérieure impossible");

  // Has to stay alive until the opening below is refused. The fixture's annuler flag makes that
  // opening give up instead of waiting for the file.
  TPossede<TFichierReseau> tenu(
      TFichierReseau::CreerFichier(CheminVie(), GOF_LectureEcritureExclusive, false, false, false));
  EXPECT_EQ(RefusOuverture(CheminVie()), "Le fichier est utilisé par un autre processus");
}

TEST_F(NetBaseVie, TableMissingFromTheFileStartsWithItsDefaultContent) {
  BaseCreee({5});
  // Registered after the file was saved with ESSAI alone, so the opening declares a table the file
  // knows nothing of.
  ASSERT_TRUE(genres.Ajouter({"NOUVELLE", ".ZOK", &netBaseVieTableInitialisee, true}));
  auto b = Nouvelle(1);
  b->OuvrirBase(CheminVie(), {}, nullptr);
  EXPECT_EQ(TableVie(b.get())->Idents(), (std::vector<std::uint32_t>{1}));
  auto* nouvelle = dynamic_cast<TNetQoEssai*>(b->TableParNom("NOUVELLE"));
  ASSERT_NE(nouvelle, nullptr);
  EXPECT_EQ(nouvelle->ValeurDIdent(1), 99);
  EXPECT_EQ(b->TableParNom("nouvelle"), nullptr);  // names are exact
  // Tables are numbered from 0 in the order of registration: ESSAI is 0 and NOUVELLE is 1.
  EXPECT_EQ(b->Table(1), nouvelle);
}

TEST_F(NetBaseVie, ReadOnlyBaseWritesNothing) {
  BaseCreee({1, 2});
  const auto avant = LireOctets(CheminVie());
  auto b = Nouvelle(1);
  b->OuvrirBase(CheminVie(), {GOF_LectureSeule}, nullptr);
  EXPECT_EQ(b->GetModeOuverture(), GOF_LectureSeule);
  TableVie(b.get())->Ajouter(3);
  EXPECT_TRUE(b->GetModifiee());
  TResultat* r = b->Enregistrer();
  EXPECT_NE(r, nullptr);
  // A failed save reports through its result and keeps the modified mark, so the changes are still
  // known to be unsaved.
  EXPECT_TRUE(b->GetModifiee());
  // Nor is a change journaled.
  b->Controle()->SetEcritureImmediate(true);
  TableVie(b.get())->Ajouter(4);
  // With immediate writing on, the failure to journal the change is not thrown by Ajouter; it
  // shows in the control object's problem flag.
  EXPECT_TRUE(b->Controle()->GetProbleme());
  EXPECT_EQ(LireOctets(CheminVie()), avant);
}

TEST_F(NetBaseVie, CopyUnderAnotherNameHoldsTheDataAndRefusesTheSameFile) {
  BaseCreee({7, 8});
  auto b = Nouvelle(1);
  b->OuvrirBase(CheminVie(), {}, nullptr);
  TableVie(b.get())->Ajouter(9);
  const auto avant = LireOctets(CheminVie());
  // Differs from the base's own name by letter case alone, so the refusal cannot rest on an exact
  // comparison of the paths.
  std::string meme = CheminVie("VIE.zok");
  TErreur* e = b->EnregistrerUneCopieSous(meme);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Message(), "Appel EnregistrerUneCopieSous avec même fichier que la base source");
  EXPECT_EQ(LireOctets(CheminVie()), avant);
  EXPECT_FALSE(fs::exists(meme));

  ASSERT_EQ(b->EnregistrerUneCopieSous(CheminVie("copie.ZOK")), nullptr);
  EXPECT_TRUE(b->GetModifiee());  // the base itself is not saved
  EXPECT_EQ(TableVie(b.get())->Idents(), (std::vector<std::uint32_t>{1, 2, 3}));
  auto c = Nouvelle(3);
  c->OuvrirBase(CheminVie("copie.ZOK"), {}, nullptr);
  // Record 3 was never saved to vie.ZOK, so finding it here shows that the copy is written from
  // the tables in memory.
  EXPECT_EQ(TableVie(c.get())->Idents(), (std::vector<std::uint32_t>{1, 2, 3}));
  EXPECT_EQ(TableVie(c.get())->ValeurDIdent(3), 9);
}

TEST_F(NetBaseVie, SaveUnderAnotherNameMovesTheBase) {
  BaseCreee({1});
  auto b = Nouvelle(1);
  b->OuvrirBase(CheminVie(), {}, nullptr);
  TableVie(b.get())->Ajouter(2);
  // With no path given, EnregistrerSous asks DemanderNomFichier, which takes this name and leaves
  // the list empty.
  b->NomsProposes = {CheminVie("ailleurs.ZOK")};
  b->EnregistrerSous({}, nullptr, 0);
  EXPECT_EQ(b->GetChemin(), CheminVie("ailleurs.ZOK"));
  EXPECT_FALSE(b->GetModifiee());
  // Frees the number 1 and the file before another base takes them both.
  b.reset();
  auto c = Nouvelle(1);
  c->OuvrirBase(CheminVie("ailleurs.ZOK"), {}, nullptr);
  EXPECT_EQ(TableVie(c.get())->Idents(), (std::vector<std::uint32_t>{1, 2}));
  // No name: the user gave up.
  EXPECT_THROW(c->EnregistrerSous({}, nullptr, 0), EExceptionAbandonUtilisateur);
}

TEST_F(NetBaseVie, FailedOpenModeDeletesTheFilesItCreatedBeforeTheNext) {
  auto b = Nouvelle(1);
  std::vector<bool> presentALEchec;
  // Runs after a mode has failed and before the next is tried, noting whether vie.ZOK, created by
  // the failed mode, is still on disk.
  b->SurEchec = [&](std::uint8_t, std::uint8_t) { presentALEchec.push_back(fs::exists(CheminVie())); };
  // A second file of the base, held by another writer: the exclusive mode fails on it.
  genres.Vider();
  ASSERT_TRUE(genres.Ajouter({"ESSAI", ".ZOK", &netBaseVieDeuxFichiers, true}));
  EcrireOctets(CheminVie("vie.ZO2"), {});
  TPossede<TFichierReseau> tenu(TFichierReseau::CreerFichier(CheminVie("vie.ZO2"), GOF_LectureEcriture, false, false, false));
  // The same mode is given twice so that both attempts fail on the held .ZO2 file, which gives two
  // notes, each false.
  EXPECT_THROW(b->CreerBase(CheminVie(), {GOF_LectureEcritureExclusive, GOF_LectureEcritureExclusive}, nullptr),
               EExceptionNet);
  EXPECT_EQ(presentALEchec, (std::vector<bool>{false, false}));
  EXPECT_EQ(b->GetModeOuverture(), GOF_Aucun);
  EXPECT_FALSE(b->Controle()->EstVerrouille());
}

TEST_F(NetBaseVie, MergeRunsPhaseZeroAndItsKind) {
  auto destination = Nouvelle(1);
  auto source = Nouvelle(2);
  destination->CreerBase(CheminVie(), {}, nullptr);
  source->CreerBase(CheminVie("source.ZOK"), {}, nullptr);
  auto p = CreerPossede<TNetParametresFusion>(0, nullptr);
  p->Genre = 2;
  EXPECT_EQ(destination->FusionnerBases(source.get(), p.get()), nullptr);
  EXPECT_EQ(destination->Phases, (std::vector<std::uint8_t>{0, 2}));
  p->Genre = 0;
  destination->Phases.clear();
  EXPECT_EQ(destination->FusionnerBases(source.get(), p.get()), nullptr);
  // A merge of kind 0 succeeds without running even phase 0.
  EXPECT_TRUE(destination->Phases.empty());
  TResultat* r = destination->FusionnerBases(nullptr, p.get());
  EXPECT_EQ(TexteComplet(r), "TNetBase.FusionnerBases : Base source ou destination inexistante");
}

TEST_F(NetBaseVie, SavePointsGiveTheTablesBack) {
  BaseCreee({1, 2});
  auto b = Nouvelle(1);
  b->OuvrirBase(CheminVie(), {}, nullptr);
  ASSERT_EQ(b->SauverTables(), nullptr);
  EXPECT_TRUE(b->GetTablesSauvees());
  TableVie(b.get())->Ajouter(3);
  ASSERT_EQ(b->RestaurerTables(false), nullptr);
  EXPECT_FALSE(b->GetTablesSauvees());
  // The record added after the save point is gone, and the restoration has used the save point up.
  EXPECT_EQ(TableVie(b.get())->Idents(), (std::vector<std::uint32_t>{1, 2}));
}

TEST_F(NetBaseVie, DeletionTouchesOnlyTheFilesOfTheBase) {
  const std::string nom = CheminVie("b*.ZOK");  // a glob character stays a letter
  {
    auto b = Nouvelle(1);
    b->CreerBase(nom, {}, nullptr);
    TableVie(b.get())->Ajouter(1);
    ASSERT_EQ(b->Enregistrer(), nullptr);  // leaves a ".bak"
    EcrireOctets(b->NomFichierParametres(), {1});
    EcrireOctets(nom + ".aB3x9Z", {1});  // a replacement's leftover
    EcrireOctets(CheminVie("bx.ZOK"), {1});
    // Taken as a pattern, the base's name would match these neighbours: "b*" covers "bx".
    EcrireOctets(CheminVie("bx.ZO"), {1});
    EcrireOctets(CheminVie("cible"), {1});
    // The link is named like a file of the base, "b*.bak2", but leads to a foreign one; deletion
    // must not reach through it to its target.
    fs::create_symlink(CheminVie("cible"), AvecExtension(nom, ".bak") + "2");
    // The files are closed and the lock is given up before the deletion, while the base object
    // still knows its path.
    b->FermerFichiers();
    b->Controle()->Deverrouiller(true);
    ASSERT_TRUE(fs::exists(AvecExtension(nom, ".bak")));
    EXPECT_TRUE(b->SupprimerFichiers());
  }
  for (const std::string& parti : {nom, AvecExtension(nom, ".bak"), AvecExtension(nom, ".CFG"), nom + ".aB3x9Z"})
    EXPECT_FALSE(fs::exists(parti)) << parti;
  for (const std::string& reste : {CheminVie("bx.ZOK"), CheminVie("bx.ZO"), CheminVie("cible")})
    EXPECT_TRUE(fs::exists(reste)) << reste;
}

TEST_F(NetBaseVie, ContextsSideBySideNeverMeet) {
  int faites = 0;
  TContexteApplication a([&](TContexteApplication& c, std::int32_t n) {
    ++faites;
    return Creer<TNetBase>(&c, n);
  });
  TContexteApplication b;
  TNetBase* base0 = a.BaseParNumero(0);
  ASSERT_NE(base0, nullptr);
  EXPECT_EQ(a.BaseParNumero(0), base0);
  // The second request for number 0 returned the base already held, without calling the factory
  // again.
  EXPECT_EQ(faites, 1);
  EXPECT_EQ(b.BaseParNumero(0), nullptr);  // no factory, no base
  EXPECT_FALSE(b.BaseExiste(0));

  a.EmpilerBaseCourante(4);
  b.DefinirNumeroBaseCourante(9);
  EXPECT_EQ(a.NumeroBaseCourante(), 4);
  a.DepilerBaseCourante();
  // Popping brings back the number that was current before the push, here 0.
  EXPECT_EQ(a.NumeroBaseCourante(), 0);
  EXPECT_EQ(b.NumeroBaseCourante(), 9);

  base0->Controle()->Verrouiller(false, GOF_Aucun, 3);
  // The context reports the level its base was locked with, 3, while the other context stays at 0.
  EXPECT_EQ(a.GetNiveauVerrou(), 3);
  EXPECT_EQ(b.GetNiveauVerrou(), 0);
  EXPECT_FALSE(a.JournalisationSuspendue());

  EXPECT_EQ(a.DateEffective(45000.5), 45000.5);
  // A finite date is returned unchanged; an infinite one is replaced by a finite day count.
  const double maintenant = a.DateEffective(HUGE_VAL);
  EXPECT_TRUE(std::isfinite(maintenant));
  EXPECT_GT(maintenant, 45000.0);  // after 2023
}

}  // namespace brevanor::test
