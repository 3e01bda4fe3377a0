/*
 * Checks how trace lines are composed, where they go and when nothing is written. Tracers return
 * the composed line in UTF-8 and put the same line in their stream as Windows-1252, so expected
 * file contents hold bytes such as E9. Tracable objects describe themselves through a tracer, and
 * the instance treatments apply counting, tracing or freeing to objects one by one. Simple traces
 * write to a file under a level and belong to a global list, which includes the network trace.
 * Tests that finalise this shared state or change environment variables must put it back, since
 * later tests rely on it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "core/objects/Trace.h"
#include "platform/Dossiers.h"
#include "platform/Texte.h"

using namespace brevanor;
namespace fs = std::filesystem;

namespace {

// A folder of its own for each test, emptied first.
std::string DossierDuTest() {
  // Valid only while a test runs, as there is no current test otherwise. A second call in the same
  // test would delete what the test has already written.
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  fs::path d = fs::path(::testing::TempDir()) / "brevanor-trace" / (std::string(info->test_suite_name()) + "." + info->name());
  fs::remove_all(d);
  fs::create_directories(d);
  return d.string();
}

// Binary mode keeps \r\n and the 8-bit characters as stored. A missing file gives an empty string,
// not an error.
std::string LireFichier(const std::string& nom) {
  std::ifstream in(nom, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The parent folder must exist: if the file cannot be opened, nothing is written and nothing is
// reported.
void EcrireFichier(const std::string& nom, const std::string& octets) {
  std::ofstream out(nom, std::ios::binary | std::ios::trunc);
  out << octets;
}

std::string OctetsDuFlux(TCustomTraceur& t) {
  // When the stream is not in memory, the marker text makes the comparison fail with a readable
  // message instead of dereferencing null.
  auto* m = dynamic_cast<platform::TFluxMemoire*>(t.GetFlux());
  if (m == nullptr) return "<pas en mémoire>";
  return std::string(m->Octets().begin(), m->Octets().end());
}

// Raised by the destructors of both sample classes below, so a test has to reset it before
// counting.
int tracablesDetruits = 0;

// A tracable object with one property and two elements.
class TPointTrace : public TCustomTracable {
  BV_CLASSE(TPointTrace)

 public:
  ~TPointTrace() override { ++tracablesDetruits; }
  std::string TracerProprietes(TCustomTraceur* traceur) override { return traceur->EcrireValeur("Nom", "A"); }
  // The brief form is one line. The detailed form opens and closes a block for each element, and
  // Fin has to follow Debut so that the second element stands at the same level as the first.
  std::string TracerContenu(bool detaille, TCustomTraceur* traceur) override {
    if (!detaille) return traceur->Ecrire("Elements = [1, 2]");
    std::string r;
    for (const char* e : {"1", "2"}) {
      r += traceur->Debut("Element", e);
      r += traceur->Fin("Element");
    }
    return r;
  }
  std::string EnTexte() override { return "Point A"; }
};

// Has no tracing methods, to show that the tracing treatments pass over such an object while
// counting and freeing still apply to it.
class TRienATracer : public TObjetInterfacable {
  BV_CLASSE(TRienATracer)

 public:
  ~TRienATracer() override { ++tracablesDetruits; }
};

BV_DEFINIR_CLASSE(TPointTrace, TCustomTracable)
BV_DEFINIR_CLASSE(TRienATracer, TObjetInterfacable)

const char* const Horodatage = R"(\d\d/\d\d/\d\d \d\d:\d\d:\d\d \| )";

}  // namespace

// --- Composing lines ---

struct CasLigne {
  bool compteur;
  bool horodatage;
  // The indentation is niveau * pas spaces: level 2 with step 2 gives four, level 1 with step 3
  // gives three.
  int niveau;
  int pas;
  std::string texte;
  std::string attendu;  // a regular expression over the whole line
};

TEST(Traceur, ComposesCounterTimeStampAndIndentation) {
  // A text with several lines is one entry: the counter and time stamp stand before the first line
  // only, while the indentation is repeated on each line. The last case shows both, with "  y"
  // carrying no prefix.
  const std::vector<CasLigne> cas = {
      {false, false, 0, 2, "abc", "abc\r\n"},
      {false, false, 0, 2, "a\r\nb", "a\r\nb\r\n"},
      {false, false, 2, 2, "a\r\nb\r\nc", "    a\r\n    b\r\n    c\r\n"},
      {false, false, 1, 3, "x", "   x\r\n"},
      {true, false, 0, 2, "abc", R"(\[     1 \] abc\r\n)"},
      {false, true, 0, 2, "abc", std::string(Horodatage) + "abc\r\n"},
      {true, true, 1, 2, "x\r\ny", R"(\[     1 \] )" + std::string(Horodatage) + "  x\r\n  y\r\n"},
  };
  for (const CasLigne& c : cas) {
    SCOPED_TRACE(c.texte + " / niveau " + std::to_string(c.niveau));
    auto t = CreerPossede<TCustomTraceur>();
    t->SetAvecCompteur(c.compteur);
    t->SetAvecHorodatage(c.horodatage);
    t->SetNiveau(c.niveau);
    t->SetPas(c.pas);
    const std::string ligne = t->Ecrire(c.texte);
    EXPECT_TRUE(std::regex_match(ligne, std::regex(c.attendu))) << ligne;
    // The byte comparison with the returned line works because the texts of these cases are plain
    // ASCII, identical in both encodings.
    EXPECT_EQ(OctetsDuFlux(*t), ligne);
  }
}

TEST(Traceur, CounterCountsEveryLineAndTheStreamHoldsWindows1252) {
  auto t = CreerPossede<TCustomTraceur>();
  std::vector<std::string> vues;
  t->SetSurEcriture([&](TCustomTraceur* traceur, const std::string& ligne) {
    EXPECT_EQ(traceur, t.get());
    vues.push_back(ligne);
  });
  t->Ecrire("un");
  t->SetAvecCompteur(true);
  // The first line was counted although the counter was not shown, so this one is number 2.
  EXPECT_EQ(t->Ecrire("Activée"), "[     2 ] Activée\r\n");
  EXPECT_EQ(t->GetCompteur(), 2);
  EXPECT_EQ(vues, (std::vector<std::string>{"un\r\n", "[     2 ] Activée\r\n"}));
  // The literal is split after \xE9 because the following e is a hexadecimal digit and would be
  // taken into the escape.
  EXPECT_EQ(OctetsDuFlux(*t), "un\r\n[     2 ] Activ\xE9" "e\r\n");
}

TEST(Traceur, InactiveOrEmptyWritesNothing) {
  auto t = CreerPossede<TCustomTraceur>();
  int appels = 0;
  t->SetSurEcriture([&](TCustomTraceur*, const std::string&) { ++appels; });
  // An empty text is dropped even while the tracer is active: no line end, no count and no call to
  // the handler.
  EXPECT_EQ(t->Ecrire(""), "");
  t->SetActif(false);
  EXPECT_EQ(t->Ecrire("abc"), "");
  EXPECT_EQ(t->EcrireValeur("Nom", "A"), "");
  EXPECT_EQ(t->GetCompteur(), 0);
  EXPECT_EQ(appels, 0);
  EXPECT_EQ(OctetsDuFlux(*t), "");
}

TEST(Traceur, LevelNeverBelowZero) {
  auto t = CreerPossede<TTraceurTexte>();
  t->SetNiveau(-3);
  EXPECT_EQ(t->GetNiveau(), 0);
  // An unmatched Fin leaves the level at 0, so the Debut that follows still starts at the margin.
  t->Fin("classe");
  EXPECT_EQ(t->GetNiveau(), 0);
  // Debut writes its second argument at the current level, then goes one level deeper; Fin comes
  // back up and writes nothing.
  EXPECT_EQ(t->Debut("classe", "TBloc"), "TBloc\r\n");
  EXPECT_EQ(t->GetNiveau(), 1);
  EXPECT_EQ(t->EcrireValeur("Nom", "A"), "  Nom = A\r\n");
  EXPECT_EQ(t->Fin("classe"), "");
  EXPECT_EQ(t->GetNiveau(), 0);
}

TEST(Traceur, WriteFormatChecksItsPattern) {
  auto t = CreerPossede<TCustomTraceur>();
  EXPECT_EQ(t->EcrireFormat("%s = %d", {"Nombre", 12}), "Nombre = 12\r\n");
  EXPECT_THROW(t->EcrireFormat("%d", {"douze"}), EErreurFormat);
  // The refused call is not counted: the format is checked before the line is numbered.
  EXPECT_EQ(t->GetCompteur(), 1);
}

TEST(Traceur, DebuggerTracerSendsTheLineWithoutItsEnd) {
  auto t = CreerPossede<TTraceurDebogueur>();
  t->SetNiveau(1);
  ::testing::internal::CaptureStderr();
  const std::string ligne = t->Ecrire("x  ");
  t->SetActif(false);
  t->Ecrire("muet");
  const std::string sortie = ::testing::internal::GetCapturedStderr();
  // The returned line keeps the two trailing spaces and \r\n, whereas the debugger output drops
  // both and ends with a single \n. The text sent while inactive does not appear.
  EXPECT_EQ(ligne, "  x  \r\n");
  EXPECT_EQ(sortie, "  x\n");
}

// --- Tracer files ---

TEST(TraceurFichier, ExistingFileIsEmptiedBeforeWriting) {
  const std::string nom = DossierDuTest() + "/trace.txt";
  // The old content is longer than the new, so a file overwritten without being emptied would
  // still show its tail.
  EcrireFichier(nom, std::string(200, 'Z') + "\r\nvieille fin\r\n");
  {
    auto t = CreerPossede<TCustomTraceur>(nom);
    t->Ecrire("nouvelle");
    t->Ecrire("été");
  }
  EXPECT_EQ(LireFichier(nom), "nouvelle\r\n\xE9t\xE9\r\n");
}

TEST(TraceurFichier, MissingFileIsCreatedAndUnopenableFallsBackToMemory) {
  const std::string dossier = DossierDuTest();
  {
    auto t = CreerPossede<TCustomTraceur>(dossier + "/nouveau.txt");
    t->Ecrire("ligne");
  }
  EXPECT_EQ(LireFichier(dossier + "/nouveau.txt"), "ligne\r\n");

  // The parent folder is missing, so the file cannot be opened. The tracer does not create the
  // folder; it goes on in memory and the caller gets its line as usual.
  auto t = CreerPossede<TCustomTraceur>(dossier + "/absent/trace.txt");
  EXPECT_EQ(t->Ecrire("en mémoire"), "en mémoire\r\n");
  EXPECT_EQ(OctetsDuFlux(*t), "en m\xE9moire\r\n");
  EXPECT_FALSE(fs::exists(dossier + "/absent"));
}

// --- Tracable objects ---

TEST(Tracable, TracesItselfAsABlock) {
  auto p = CreerPossede<TPointTrace>();
  {
    auto t = CreerPossede<TTraceurTexte>();
    // The text tracer indents the content by two steps of two spaces, the base tracer used below
    // by one step. In both cases the level has to be back at 0 afterwards, or a second trace would
    // drift to the right.
    EXPECT_EQ(p->Tracer(false, t.get()), "TPointTrace\r\n    Nom = A\r\n    Elements = [1, 2]\r\n");
    EXPECT_EQ(t->GetNiveau(), 0);
    EXPECT_EQ(p->Tracer(true, t.get()), "TPointTrace\r\n    Nom = A\r\n    1\r\n    2\r\n");
  }
  {
    auto t = CreerPossede<TCustomTraceur>();
    EXPECT_EQ(p->Tracer(false, t.get()), "TPointTrace\r\n  Nom = A\r\n  Elements = [1, 2]\r\n");
    EXPECT_EQ(t->GetNiveau(), 0);
  }
  // Through the interface, with no tracer: the default tracer writes it.
  TCustomTraceur* parDefaut = TraceurParDefaut();
  // Each call gives the same object, so its counter carries over from earlier use. The check below
  // therefore compares with the value taken before: one line for the class, one for the property,
  // one for the elements.
  EXPECT_EQ(parDefaut, TraceurParDefaut());
  EXPECT_TRUE(TClasseFinalisable::EstEnregistree(TTraceurParDefaut::ClasseStatique()));
  const std::int32_t avant = parDefaut->GetCompteur();
  ITracable* i = p->Comme<ITracable>();
  ASSERT_NE(i, nullptr);
  EXPECT_EQ(i->Tracer(), "TPointTrace\r\n  Nom = A\r\n  Elements = [1, 2]\r\n");
  EXPECT_EQ(parDefaut->GetCompteur(), avant + 3);
}

TEST(Tracable, InactiveTraceWritesNothingEvenWithATracer) {
  auto p = CreerPossede<TPointTrace>();
  auto t = CreerPossede<TTraceurTexte>();
  // This switch belongs to the object: the tracer is still active, yet it receives nothing and its
  // level does not move.
  p->SetTraceActive(false);
  EXPECT_EQ(p->Tracer(true, t.get()), "");
  EXPECT_EQ(t->GetCompteur(), 0);
  EXPECT_EQ(t->GetNiveau(), 0);
}

// --- Instance treatments ---

TEST(TraiterInstance, CountFreeAndTrace) {
  // Earlier tests have already destroyed sample objects, so the count starts again here.
  tracablesDetruits = 0;
  auto compter = CreerPossede<TCompterInstances>();
  auto supprimer = CreerPossede<TSupprimerInstances>();
  // With true as second argument the treatment gathers the text of EnTexte; trace, with false and
  // a tracer, gathers the traced blocks.
  auto texte = CreerPossede<TTracerInstance>(false, true, nullptr);
  auto traceur = CreerPossede<TTraceurTexte>();
  auto trace = CreerPossede<TTracerInstance>(false, false, traceur.get());

  auto* a = Creer<TPointTrace>();
  auto* b = Creer<TRienATracer>();
  auto* c = Creer<TPointTrace>();
  for (TObject* o : {static_cast<TObject*>(a), static_cast<TObject*>(b), static_cast<TObject*>(c)}) {
    EXPECT_EQ(compter->Traiter(o), 0);
    EXPECT_EQ(texte->Traiter(o), 0);
    EXPECT_EQ(trace->Traiter(o), 0);
  }
  EXPECT_EQ(compter->GetNombre(), 3);
  // The separator goes between entries, so there is none at the end and none for b. The blocks
  // checked below each bring their own line end instead.
  EXPECT_EQ(texte->GetTexte(), "Point A\r\nPoint A");
  EXPECT_EQ(trace->GetTexte(), "TPointTrace\r\n    Nom = A\r\n    Elements = [1, 2]\r\n"
                               "TPointTrace\r\n    Nom = A\r\n    Elements = [1, 2]\r\n");

  EXPECT_EQ(supprimer->Traiter(nullptr), 0);
  // Has to come last, as a, b and c point to freed objects afterwards.
  for (TObject* o : {static_cast<TObject*>(a), static_cast<TObject*>(b), static_cast<TObject*>(c)})
    EXPECT_EQ(supprimer->Traiter(o), 0);
  EXPECT_EQ(tracablesDetruits, 3);
}

// --- Simple trace files ---

class TraceSimple : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier = DossierDuTest();
    // The folders sous/dossier are not created here, which lets the tests see whether the trace
    // makes them itself.
    nom = dossier + "/sous/dossier/app.Reseau.traces";
  }
  std::string dossier;
  std::string nom;
};

TEST_F(TraceSimple, LevelZeroWritesNothingAndCreatesNoFile) {
  auto t = CreerPossede<TTraceSimple>("Reseau", nom, false, true);
  EXPECT_EQ(t->GetNiveau(), 0);
  EXPECT_EQ(t->GetIndentation(), 0);
  t->Ecrire("message", true, 0);
  t->Ecrire("message", true, 1);
  t->Activer(0);
  t->Desactiver();
  // Freed before the check so that a file made on destruction would be seen too.
  t.reset();
  EXPECT_FALSE(fs::exists(dossier + "/sous"));
}

TEST_F(TraceSimple, ActivateWriteAndDeactivate) {
  auto t = CreerPossede<TTraceSimple>("Reseau", nom, false, true);
  t->Activer(2);
  // Read while the trace is still alive, so the line must reach the file at once. The missing
  // folders have been created on the way.
  EXPECT_EQ(LireFichier(nom), "Trace activ\xE9" "e (2).\r\n");
  // Activating again at the same level adds no line.
  t->Activer(2);
  // A message is written when its condition is true and its level does not exceed the current one:
  // 2 passes at level 2, 3 does not, and the false condition stops the third.
  t->Ecrire("niveau 2", true, 2);
  t->Ecrire("niveau 3", true, 3);
  t->Ecrire("inactif", false, 1);
  t->Desactiver();
  // The second call finds the trace inactive and writes nothing, so the deactivation line appears
  // once.
  t->Desactiver();
  EXPECT_EQ(t->GetNiveau(), 0);
  t->Ecrire("niveau 0", true, 0);  // an inactive trace writes nothing, not even at level 0
  EXPECT_EQ(LireFichier(nom), "Trace activ\xE9" "e (2).\r\nniveau 2\r\nTrace d\xE9sactiv\xE9" "e.\r\n");
}

TEST_F(TraceSimple, AppendsTimeStampedLinesToAnExistingFile) {
  fs::create_directories(fs::path(nom).parent_path());
  EcrireFichier(nom, "ancienne ligne\r\n");
  auto t = CreerPossede<TTraceSimple>("Reseau", nom, true, true);
  t->Activer(1);
  t->Ecrire("message", true, 1);
  // Not the stamp used by the tracers above: the year has four digits and the separator is a
  // colon.
  const std::string d = R"(\d\d/\d\d/\d\d\d\d \d\d:\d\d:\d\d : )";
  EXPECT_TRUE(std::regex_match(LireFichier(nom), std::regex("ancienne ligne\r\n" + d + "Trace activ\xE9" "e \\(1\\)\\.\r\n" +
                                                            d + "message\r\n")))
      << LireFichier(nom);
}

TEST_F(TraceSimple, InactiveFlagKeepsItsOwnMessagesOut) {
  // The last argument is false, which suppresses the activation and deactivation lines; messages
  // from callers are still written.
  auto t = CreerPossede<TTraceSimple>("Reseau", nom, false, false);
  t->Activer(3);
  t->Ecrire("écrit", true, 3);
  t.reset();
  EXPECT_EQ(LireFichier(nom), "\xE9" "crit\r\n");
}

TEST_F(TraceSimple, FreeingDeactivatesAndLeavesTheList) {
  ASSERT_NE(ListeTraces(), nullptr);
  const std::size_t avant = ListeTraces()->size();
  auto* t = Creer<TTraceSimple>("Reseau", nom, false, true);
  EXPECT_EQ(ListeTraces()->size(), avant + 1);
  // A new trace registers itself at the end of the list, and Free takes it out after writing the
  // deactivation line.
  EXPECT_EQ(ListeTraces()->back(), t);
  t->Activer(1);
  t->Free();
  EXPECT_EQ(ListeTraces()->size(), avant);
  EXPECT_EQ(LireFichier(nom), "Trace activ\xE9" "e (1).\r\nTrace d\xE9sactiv\xE9" "e.\r\n");
}

TEST_F(TraceSimple, ModuleFinalisationFreesTheTracesLeft) {
  // The test keeps no pointer to these two traces: the list is what frees them in FinaliserTrace.
  Creer<TTraceSimple>("Un", nom, false, true)->Activer(1);
  Creer<TTraceSimple>("Deux", dossier + "/deux.traces", false, true);
  FinaliserTrace();
  EXPECT_EQ(ListeTraces(), nullptr);
  // Makes a new empty list, which must exist before the network trace is created again below.
  InitialiserTrace();
  EXPECT_TRUE(ListeTraces()->empty());
  EXPECT_EQ(TraceReseau(), nullptr);  // freed with the others
  EXPECT_EQ(LireFichier(nom), "Trace activ\xE9" "e (1).\r\nTrace d\xE9sactiv\xE9" "e.\r\n");
  InitialiserTraceReseau();  // as the start-up left it
}

TEST(TraceReseau, LevelComesFromTheMachineSettings) {
  const std::string fichier = DossierDuTest() + "/machine.ini";
  const char* ancien = std::getenv("BREVANOR_REGLAGES_MACHINE");
  // Copied at once, because the pointer from getenv may become invalid when setenv changes the
  // same variable.
  const std::string sauve = ancien != nullptr ? ancien : "";
  setenv("BREVANOR_REGLAGES_MACHINE", fichier.c_str(), 1);

  EXPECT_EQ(LireNiveauTraceReseau(), 0);  // no file
  // Section and key are found whatever their case. A missing key, a text that is not a number and
  // 4294967296, which is 2^32 and does not fit in 32 bits, all give level 0.
  const std::vector<std::pair<std::string, std::int32_t>> cas = {
      {"[Software\\Brevanor\\Traces]\nReseau=3\n", 3},
      {"[software\\brevanor\\traces]\nRESEAU=2\n", 2},
      {"[Software\\Brevanor\\Traces]\nAutre=3\n", 0},
      {"[Software\\Brevanor\\Traces]\nReseau=abc\n", 0},
      {"[Software\\Brevanor\\Traces]\nReseau=4294967296\n", 0},
  };
  for (const auto& [contenu, niveau] : cas) {
    EcrireFichier(fichier, contenu);
    EXPECT_EQ(LireNiveauTraceReseau(), niveau) << contenu;
  }

  if (ancien != nullptr) setenv("BREVANOR_REGLAGES_MACHINE", sauve.c_str(), 1);
  else unsetenv("BREVANOR_REGLAGES_MACHINE");
}

namespace {
// Sets an environment variable for the life of the object, then gives back the former value.
class TVariableTraceReseau {
 public:
  // Keeps the former value in a string before replacing it. The name is kept as a pointer, so it
  // must outlive the object; string literals do.
  TVariableTraceReseau(const char* nom, const std::string& valeur) : Nom(nom) {
    const char* ancien = std::getenv(nom);
    Avait = ancien != nullptr;
    if (Avait) Ancienne = ancien;
    setenv(nom, valeur.c_str(), 1);
  }
  // Runs also when a failed ASSERT leaves the test early, so later tests find the environment as
  // it was.
  ~TVariableTraceReseau() {
    if (Avait) setenv(Nom, Ancienne.c_str(), 1);
    else unsetenv(Nom);
  }

 private:
  const char* Nom;
  // Tells a variable that was not set from one set to an empty value, which the saved string alone
  // could not do.
  bool Avait = false;
  std::string Ancienne;
};
}  // namespace

TEST(TraceReseau, TheStartUpMakesItInTheUserDataFolderAtTheLevelOfTheMachineSettings) {
  const TTraceSimple* t = TraceReseau();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->GetNom(), "Reseau");
  EXPECT_TRUE(t->GetAvecHorodatage());
  EXPECT_TRUE(t->GetActif());
  // Both sides come from the settings of the machine running the test, so no fixed level is
  // expected.
  EXPECT_EQ(t->GetNiveau(), LireNiveauTraceReseau());
  EXPECT_EQ(t->GetNomFichier(), platform::RepertoireDonneesUtilisateur() + "/ZOK - be14/tests_objects.Reseau.traces");

  // Started again with a level in the machine's settings: the trace says so in its file.
  const std::string dossier = DossierDuTest();
  const std::string fichierTrace = dossier + "/brevanor/ZOK - be14/tests_objects.Reseau.traces";
  {
    // Both variables must be in place before InitialiserTraceReseau, which takes its folder from
    // the first and its level from the second. The pointer t is not used again once the trace has
    // been made anew.
    const TVariableTraceReseau donnees("XDG_DATA_HOME", dossier);
    const TVariableTraceReseau machine("BREVANOR_REGLAGES_MACHINE", dossier + "/machine-reseau.ini");
    EcrireFichier(dossier + "/machine-reseau.ini", "[Software\\Brevanor\\Traces]\nReseau=3\n");
    InitialiserTraceReseau();
    ASSERT_NE(TraceReseau(), nullptr);
    EXPECT_EQ(TraceReseau()->GetNiveau(), 3);
    // Writes the deactivation line and clears the global pointer while the temporary environment
    // still applies.
    FinaliserTraceReseau();
    EXPECT_EQ(TraceReseau(), nullptr);
  }
  // In this regex syntax the dot does not match a line end, so each stamp stays on its own line
  // and the file must hold exactly two.
  EXPECT_TRUE(std::regex_match(LireFichier(fichierTrace),
                               std::regex(".* : Trace activ\xE9" "e \\(3\\)\\.\r\n.* : Trace d\xE9sactiv\xE9" "e\\.\r\n")))
      << LireFichier(fichierTrace);
  // Done after the block, when the former environment is back, so the trace returns to its usual
  // file and level.
  InitialiserTraceReseau();  // as the start-up left it
  ASSERT_NE(TraceReseau(), nullptr);
  EXPECT_EQ(TraceReseau()->GetNiveau(), LireNiveauTraceReseau());
}

