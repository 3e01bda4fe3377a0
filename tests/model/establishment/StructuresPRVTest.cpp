// The forecast structures: the older layouts, the unique key, the checks with their first
// repair and their deletion, and what they ask of the forecast.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/objects/Version.h"
#include "core/services/Qo.h"
#include "core/services/Verification.h"
#include "model/GenresEssai.h"
#include "model/OutilsFusion.h"
#include "model/OutilsMef.h"
#include "model/OutilsOrdres.h"
#include "model/establishment/StructuresPRV.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/orders/ProceduresGenres.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Matieres.h"
#include "model/reference/Ponderations.h"
#include "model/reference/ProceduresMatiere.h"
#include "netbase/NetQo.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

// The forecast as a test sets it: fixed answers, the repairs it was asked for.
class TFaussePrevisionStructures : public IPrevisionStructuresPRV {
 public:
  // The answers ignore the structure number they are given, so one flag speaks for the whole base.
  // A test that sets Niveau to false makes the level wrong for every structure checked after that.
  bool NiveauCoherent(TNetBase*, std::uint32_t) override { return Niveau; }
  bool RelationsDisciplineCoherentes(TNetBase*, std::uint32_t) override { return Disciplines; }
  // The request is logged before the answer changes, so the journal also keeps repairs that cure
  // nothing. With ReparationReussie true the next question is answered as coherent, for the other
  // structures too; with false the mismatch stays, which is how a test leads the check to its
  // deletion.
  void ReparerRelationsDiscipline(TNetBase*, std::uint32_t s) override {
    Journal.push_back("disciplines " + std::to_string(s));
    Disciplines = ReparationReussie;
  }
  bool ALienMatiereMEF(TNetBase*, std::uint32_t) override { return Lien; }
  void CreerLiensMatiereMEF(TNetBase*, std::uint32_t s) override {
    Journal.push_back("liens " + std::to_string(s));
    Lien = ReparationReussie;
  }
  std::uint32_t EffectifCalcule(TNetBase*, std::uint32_t) override { return 28; }
  std::uint32_t EffectifParClasseMinimum(TNetBase*, std::uint32_t) override { return 24; }
  std::uint32_t EffectifParGroupeMinimum(TNetBase*, std::uint32_t) override { return 12; }
  TResultat* ReaffecterDiscipline(TNetBase*, std::uint32_t s, std::uint32_t ancienne, std::uint8_t mode) override {
    Journal.push_back("discipline " + std::to_string(s) + " " + std::to_string(ancienne) + " " + std::to_string(mode));
    return nullptr;
  }
  // Without a key, or for another duration kind than the key's, the answer is false and cle is
  // left untouched. With a key of kind 0, asking for kind 1 finds nothing and asking for kind 0
  // copies the whole key.
  bool CleDeRelationMatiereMEFCourante(TNetBase*, std::uint8_t genre, TypeStructurePRV& cle) override {
    if (!Cle || genre != Cle->GenreDuree) return false;
    cle = *Cle;
    return true;
  }

  // Empty by default, so a lookup by relation finds no key until a test sets one.
  std::optional<TypeStructurePRV> Cle;  // the key of the current subject-MEF relation
  bool Niveau = true, Disciplines = true, Lien = true, ReparationReussie = true;
  std::vector<std::string> Journal;
};

}  // namespace

// Each test starts with the reference articles a structure points to, two subjects and one level,
// and with no forecast installed. The helpers create structures through the procedures, read them
// back, and write them raw when a test needs a wrong value.
class StructuresPRV : public BaseGenresEssai {
 protected:
  void SetUp() override {
    BaseGenresEssai::SetUp();
    // The kind alone: the forecast's part is installed by each test that needs it.
    InstallerPrevisionStructuresPRV(contexte, 0, nullptr);
    TResultatParCode* r = nullptr;
    // A number of 0 means the article is absent. The defaults are then created before any
    // structure is, because the tests put the numbers of the empty discipline, the neutral
    // weighting and the no-subject article in their records.
    if (TDiscipline::NumeroVide(base) == 0) {
      ASSERT_TRUE(CreerDisciplinesParDefaut(base, &r)) << TexteResultat(r);
    }
    if (TPonderation::NumeroNeutre(base) == 0) {
      ASSERT_TRUE(CreerPonderationsParDefaut(base, &r)) << TexteResultat(r);
    }
    if (TMatiere::NumeroVide(base) == 0) (void)AjouterMatiere("");
    maths = AjouterMatiere("Maths");
    physique = AjouterMatiere("Physique");
    TypeNiveau n;
    EcrireTexteCourt(&n.Libelle, LongueurLibelleNiveau, "Seconde essai");
    niveau = Ajouter(GenreNiveau, &n);
  }
  // A test's fake forecast is a local of its body and is already destroyed when this runs. The
  // installed pointer is taken out first, so that closing the base cannot reach it.
  void TearDown() override {
    InstallerPrevisionStructuresPRV(contexte, 0, nullptr);
    BaseGenresEssai::TearDown();
  }
  // The duration is a fraction of a day: 0.125 is 3 hours, 0.0625 is 1 h 30. It belongs to the
  // unique key, so a test that needs several structures only has to vary this argument; two calls
  // with the same value give a record whose second creation is refused.
  TypeStructurePRV Modele(double duree = 0.125) {
    TypeStructurePRV s = TStructurePRV::Vierge(base);
    s.Niveau = niveau;
    s.Matiere = maths;
    s.SousMatiere = maths;
    s.Ponderation = TPonderation::NumeroNeutre(base);
    s.DureeMEF = duree;
    s.NombreClasses = 2;
    return s;
  }
  // The number returned is that of the current structure, as the creation makes the new one
  // current. After a refused creation the expectation fails, and the number is then only that of
  // whichever structure was current before.
  std::uint32_t Structure(const TypeStructurePRV& s) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerStructurePRVSurModele(base, s, &r)) << TexteResultat(r);
    Liberer(r);
    return NumeroCourantGenre(GenreStructurePRV, base);
  }
  TNetGenre* Structures() { return TStructurePRV::Table(base); }
  // Runs the check of the structures alone and gives back its report; an empty text means nothing
  // was reported. Without corriger the faults are only described and stay in place for a later
  // run; with it the same run also repairs or deletes. The message is copied before the error is
  // freed.
  std::string Verifier(bool corriger) {
    TypeOptionsVerification options = OptionVerification(OV_AvecMessage);
    if (corriger) options |= OptionVerification(OV_AvecCorrection);
    auto o = CreerPossede<TOptionsVerification>(OV_Globale, options, false);
    TErreur* e = Structures()->Verifier(o.get());
    const std::string texte = e != nullptr ? e->Message() : "";
    Liberer(e);
    return texte;
  }
  // Writes straight through the cursor, without the checks of the orders. This is how a test
  // stores a value they would refuse, such as a sub-subject that does not exist.
  void Ecrire(std::uint32_t n, const TypeStructurePRV& s) { ASSERT_TRUE(TypeQo::Modifier(Structures()->Curseur(), n, &s)); }
  TypeStructurePRV Lue(std::uint32_t n) {
    TypeStructurePRV s;
    EXPECT_TRUE(TStructurePRV::Lire(base, n, s)) << n;
    return s;
  }

  std::uint32_t maths = 0, physique = 0, niveau = 0;
};

// Before 13 the duration is a count of minutes; before 12 the duration kind is a flag.
TEST_F(StructuresPRV, OlderLayoutsReadMinutesAndTheFlag) {
  // The network record carries the idents of the articles while the memory record holds their
  // numbers. The idents are fetched here so that the end of the test can expect the conversion to
  // lead back to maths.
  std::uint32_t identMatiere = 0, identDiscipline = 0, identPonderation = 0;
  ASSERT_TRUE(TMatiere::Table(base)->IdentDeNumero(maths, identMatiere));
  ASSERT_TRUE(TDiscipline::Table(base)->IdentDeNumero(TDiscipline::NumeroVide(base), identDiscipline));
  ASSERT_TRUE(TPonderation::Table(base)->IdentDeNumero(TPonderation::NumeroNeutre(base), identPonderation));
  // Each row gives the major version, the reader expected, the kind byte sent and the kind
  // expected. The byte 2 tells the layouts apart: version 11 reads it as a set flag, giving 1,
  // whereas version 12 keeps the value 2.
  for (const auto& [majeur, lecteur, genre, attendu] : std::vector<std::tuple<int, std::string, std::uint8_t, std::uint8_t>>{
           {11, "TNetStructurePRVAvant1200", 2, 1},
           {11, "TNetStructurePRVAvant1200", 0, 0},
           {12, "TNetStructurePRVAvant1300", 2, 2},
       }) {
    const TVersionLogiciel entete = TVersionLogiciel::Nouvelle("ZOK", static_cast<std::uint8_t>(majeur), 9, 0, 0);
    EXPECT_EQ(ClassePourEntete(GenreStructurePRV, entete), lecteur);
    const TFormeAncienne* forme = FormePourEntete(GenreStructurePRV, entete);
    ASSERT_NE(forme, nullptr);
    ASSERT_EQ(forme->TailleReseau, 44u);
    // The ten 32-bit values fill bytes 0 to 39, then byte 40 holds the duration kind and byte 41
    // the modality; the last two stay zero. That makes the 44 bytes asserted above, so the offsets
    // must follow any change of the list.
    std::vector<std::uint8_t> reseau(44, 0);
    const std::uint32_t valeurs[] = {7, 0, identMatiere, identMatiere, identDiscipline, identPonderation, 90, 31, 2, 1};
    std::memcpy(reseau.data(), valeurs, sizeof valeurs);
    reseau[40] = genre;
    reseau[41] = 3;
    TypeStructurePRV s;
    std::string echec;
    ASSERT_TRUE(ConvertirVersMemoireDepuis(GenreStructurePRV, *forme, base, reseau.data(), &s, &echec)) << echec;
    // The 90 minutes sent become 90 / 1440 = 0.0625 day, and the old minutes field is expected to
    // be 0 after the conversion. The value is exact in binary, so no wider tolerance is needed.
    EXPECT_DOUBLE_EQ(s.DureeMEF, 0.0625) << majeur;
    EXPECT_EQ(s.GenreDuree, attendu) << majeur;
    EXPECT_EQ(std::make_tuple(s.Matiere, s.SousMatiere, s.EffectifReel, s.NombreClasses, s.NombreGroupes, s.Modalite,
                              s.DureeMinutesAncienne),
              std::make_tuple(maths, maths, 31, 2, 1, std::uint8_t{3}, 0u));
  }
  EXPECT_EQ(ClassePourEntete(GenreStructurePRV, TVersionLogiciel::Nouvelle("ZOK", 13, 0, 0, 0)), "TNetStructurePRV");
}

// The two structures differ by their duration alone, and both are accepted. Repeating 0.125 is
// refused with code 37 and the number of the structure that already has the key, which must be a
// and not b.
TEST_F(StructuresPRV, TheWholeKeyIsUniqueAndTheDurationPartOfIt) {
  const std::uint32_t a = Structure(Modele(0.125));
  const std::uint32_t b = Structure(Modele(0.0625));
  EXPECT_NE(a, b);
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(CreerStructurePRVSurModele(base, Modele(0.125), &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleStructurePRV, 37, a}));
  Liberer(r);
  EXPECT_EQ(TStructurePRV::Chercher(base, Modele(0.0625)), b);
  EXPECT_EQ(TStructurePRV::DeMatiere(base, maths), (std::vector<std::uint32_t>{a, b}));
}

// The first repair of a wrong sub-subject, discipline or duration keeps the structure; a
// wrong subject, or what a repair did not cure, deletes it.
TEST_F(StructuresPRV, ChecksRepairFirstThenDelete) {
  // Four distinct durations are needed because the rest of the key is the same. The duration fault
  // is then written raw as 80 hours, or about 3.33 days, while limite keeps 3.0 days, or 72 hours,
  // which must pass unreported.
  const std::uint32_t sousMatiere = Structure(Modele(0.125)), duree = Structure(Modele(0.25)),
                      limite = Structure(Modele(3.0)), sansMatiere = Structure(Modele(0.5));
  TypeStructurePRV s = Lue(sousMatiere);
  s.SousMatiere = 4242;
  Ecrire(sousMatiere, s);
  s = Lue(duree);
  s.DureeMEF = 80.0 / 24;
  Ecrire(duree, s);
  s = Lue(sansMatiere);
  s.Matiere = TMatiere::NumeroVide(base);
  Ecrire(sansMatiere, s);
  const std::string rapport = Verifier(false);
  EXPECT_NE(rapport.find("NumeroSousMatiere incorrect pour la StructurePRV "), std::string::npos) << rapport;
  EXPECT_NE(rapport.find("DureeMEF suspecte pour la structurePRV "), std::string::npos) << rapport;
  EXPECT_NE(rapport.find("NumeroMatiere incorrect pour la StructurePRV "), std::string::npos) << rapport;
  // The report names a structure by its number followed by a semicolon. Keeping the semicolon in
  // the search stops number 3 from being found inside number 31.
  EXPECT_EQ(rapport.find("N°" + std::to_string(limite) + ";"), std::string::npos) << rapport;

  const std::string corrections = Verifier(true);
  EXPECT_NE(corrections.find("Affectation sous-matière par défaut pour la StructurePRV "), std::string::npos)
      << corrections;
  EXPECT_NE(corrections.find("Affectation dureeNulle pour la StructurePRV "), std::string::npos) << corrections;
  EXPECT_NE(corrections.find("Suppression de la StructurePRV"), std::string::npos) << corrections;
  // The wrong sub-subject becomes the structure's own subject and the suspect duration becomes 0,
  // while the structure pointing to the no-subject article is gone. The last plain run must report
  // nothing, so one correcting run is enough to cure these faults.
  EXPECT_EQ(Lue(sousMatiere).SousMatiere, maths);
  EXPECT_EQ(Lue(duree).DureeMEF, 0.0);
  EXPECT_EQ(Lue(limite).DureeMEF, 3.0);
  EXPECT_FALSE(TStructurePRV::Existe(base, sansMatiere));
  EXPECT_EQ(Verifier(false), "");
}

// The sub-subject order reads -16 as the structure's own subject; another value must be a
// subject other than the no-subject article.
TEST_F(StructuresPRV, TheSubSubjectOrderTakesTheOwnSubject) {
  TypeStructurePRV m = Modele();
  m.SousMatiere = physique;
  const std::uint32_t n = Structure(m);
  // Runs the order on the structure and returns its three codes, all zero on success. The boolean
  // result is dropped since the codes already tell a refusal and its reason.
  const auto executer = [&](std::uint32_t valeur, std::uint8_t mode = 0) {
    TResultatParCode* r = nullptr;
    (void)ExecuterSurArticleGenre(GenreStructurePRV, base, "TOrdreModifierSousMatiereStructurePRV", n, &r, mode,
                                  [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, valeur); });
    const TTroisCodes c = Codes(r);
    Liberer(r);
    return c;
  };
  EXPECT_EQ(executer(TMatiere::NumeroVide(base)), (TTroisCodes{ModuleStructurePRV, 11, TMatiere::NumeroVide(base)}));
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  // Mode 1 only checks: it must accept the value yet leave the snapshot unchanged. The same call
  // in mode 0 then replaces physique by maths, the structure's subject.
  EXPECT_EQ(executer(SousMatiereParDefautStructurePRV, 1), TTroisCodes{});
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_EQ(executer(SousMatiereParDefautStructurePRV), TTroisCodes{});
  EXPECT_EQ(Lue(n).SousMatiere, maths);
}

// What only the forecast knows: without it the checks report nothing and the minimum
// headcounts are 0xFFFFFFFF; with it, a mismatch is reported and repaired, and a repair that
// cured nothing deletes the structure.
TEST_F(StructuresPRV, TheForecastChecksGoThroughItsInterface) {
  const std::uint32_t n = Structure(Modele());
  // The minimum headcounts take only the base and answer for the current structure, so n has to be
  // made current first.
  ASSERT_TRUE(Structures()->AllerA(n));
  EXPECT_EQ(TStructurePRV::EffectifParClasseMinimum(base), 0xFFFFFFFFu);
  EXPECT_EQ(TStructurePRV::EffectifParGroupeMinimum(base), 0xFFFFFFFFu);
  EXPECT_EQ(Verifier(false), "");

  TFaussePrevisionStructures prevision;
  InstallerPrevisionStructuresPRV(contexte, 0, &prevision);
  EXPECT_EQ(TStructurePRV::EffectifParClasseMinimum(base), 24u);
  // The fake is installed by pointer, so flags changed afterwards count at the next check. The
  // plain run must report both mismatches with an empty journal; the correcting one asks for each
  // repair once, disciplines before links, and both succeed, so the structure stays.
  prevision.Disciplines = false;
  prevision.Lien = false;
  const std::string rapport = Verifier(false);
  EXPECT_NE(rapport.find("Le nombre de Relations DisciplineStructurePRV n'est pas cohérent  pour la StructurePRV "),
            std::string::npos)
      << rapport;
  EXPECT_NE(rapport.find("Aucune RelationMatiereMEF n'est attachée à la structure prévisionnelle "), std::string::npos)
      << rapport;
  EXPECT_TRUE(prevision.Journal.empty());
  const std::string corrections = Verifier(true);
  EXPECT_NE(corrections.find("Création relation pour la StructurePRV "), std::string::npos) << corrections;
  EXPECT_EQ(prevision.Journal,
            (std::vector<std::string>{"disciplines " + std::to_string(n), "liens " + std::to_string(n)}));
  EXPECT_TRUE(TStructurePRV::Existe(base, n));

  // No repair is requested for an incoherent level: the correcting run deletes the structure at
  // once.
  prevision.Niveau = false;
  EXPECT_NE(Verifier(false).find("Cohérence niveau incorrecte  pour la StructurePRV "), std::string::npos);
  (void)Verifier(true);
  EXPECT_FALSE(TStructurePRV::Existe(base, n));

  // A new structure is needed as the previous one was deleted. The level is made coherent again so
  // that only the missing link can explain the deletion: the repair is asked for, leaves Lien
  // false, and the structure goes.
  const std::uint32_t autre = Structure(Modele(0.5));
  prevision.Niveau = true;
  prevision.Lien = false;
  prevision.ReparationReussie = false;
  EXPECT_NE(Verifier(true).find("Suppression de la StructurePRV"), std::string::npos);
  EXPECT_FALSE(TStructurePRV::Existe(base, autre));
}

// The lookup by the current subject-MEF relation's key, the level walk with its display
// information, and the two link checks each run alone (a failing level coherence is not
// looked at, so nothing is deleted) and answering whether they reported nothing.
TEST_F(StructuresPRV, ForecastProceduresFindWalkAndCheckAlone) {
  const std::uint32_t n = Structure(Modele()), autre = Structure(Modele(0.5));
  EXPECT_EQ(ChercherStructurePRVDeRelationMatiereMEF(base, 0), 0u);  // no forecast
  TFaussePrevisionStructures prevision;
  InstallerPrevisionStructuresPRV(contexte, 0, &prevision);
  prevision.Cle = Lue(n);
  // The other structure is made current on purpose: a lookup that fails must leave it current, and
  // one that succeeds must move to n.
  ASSERT_TRUE(Structures()->AllerA(autre));
  EXPECT_EQ(ChercherStructurePRVDeRelationMatiereMEF(base, 1), 0u);  // no relation key of that kind
  EXPECT_EQ(NumeroCourantGenre(GenreStructurePRV, base), autre);
  EXPECT_EQ(ChercherStructurePRVDeRelationMatiereMEF(base, 0), n);
  EXPECT_EQ(NumeroCourantGenre(GenreStructurePRV, base), n);

  const int infos = 7;
  std::vector<std::uint32_t> vues;
  // The level walk hands the pointer and the value 42 to the callback unchanged. Answering false
  // for n lets the walk go on to autre, where the callback answers true and the walk itself
  // returns true.
  EXPECT_TRUE(PourChaqueStructurePRVDeNiveauAvecInfos(
      base, niveau, 42,
      [&](std::uint32_t s, const void* i, std::uint32_t v) {
        EXPECT_EQ(i, &infos);
        EXPECT_EQ(v, 42u);
        vues.push_back(s);
        return s == autre;
      },
      &infos));
  EXPECT_EQ(vues, (std::vector<std::uint32_t>{n, autre}));

  prevision.Niveau = false;
  prevision.Disciplines = false;
  auto options = CreerPossede<TOptionsVerification>(
      OV_Globale, OptionVerification(OV_AvecMessage) | OptionVerification(OV_AvecCorrection), false);
  // Only the discipline flag matters to the second call, so the link check passes and asks for no
  // repair. The discipline check answers false although its repair worked, because it had
  // something to report.
  EXPECT_TRUE(VerifierRelationsStructureMatiereMEFStructuresPRV(base, options.get()));
  EXPECT_TRUE(prevision.Journal.empty());
  EXPECT_FALSE(VerifierCoherenceRelationsDisciplineStructuresPRV(base, options.get()));
  // Repaired on the first structure, the fake answers coherent from then on.
  EXPECT_EQ(prevision.Journal, (std::vector<std::string>{"disciplines " + std::to_string(n)}));
  EXPECT_TRUE(TStructurePRV::Existe(base, n));
  EXPECT_TRUE(TStructurePRV::Existe(base, autre));
}

// The deletion acts on the current structure, so n is made current before each run. The first, in
// mode 1, must succeed and leave the snapshot identical; the second really deletes.
TEST_F(StructuresPRV, ADeletionCheckedOnlyLeavesTheBaseAsItWas) {
  const std::uint32_t n = Structure(Modele());
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  ASSERT_TRUE(Structures()->AllerA(n));
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(SupprimerStructurePRVCourante(base, false, &r, 1)) << TexteResultat(r);
  EXPECT_EQ(InstantaneGenres(base), avant);
  ASSERT_TRUE(Structures()->AllerA(n));
  EXPECT_TRUE(SupprimerStructurePRVCourante(base, false, &r)) << TexteResultat(r);
  EXPECT_FALSE(TStructurePRV::Existe(base, n));
}

namespace {

// The structures' merge over the levels.
class StructuresPRVFusion : public StructuresPRV {};

}  // namespace

// A merge, after the levels, disciplines, weightings and subjects: a structure of the same whole
// key is found again and kept as it is, another is created with its level, subjects, discipline
// and weighting translated; one whose level was not copied is left out (it does not lose its
// level), as one whose subject was not copied.
TEST_F(StructuresPRVFusion, AMergeTranslatesEveryReferenceOrLeavesTheStructureOut) {
  const std::uint32_t existante = Structure(Modele());
  TNetBase* source = BaseSourceFusion(contexte, reglages.Dossier());
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerDisciplinesParDefaut(source, &r)) << TexteResultat(r);
  ASSERT_TRUE(CreerPonderationsParDefaut(source, &r)) << TexteResultat(r);
  const auto niveauNomme = [&](const std::string& libelle) {
    TypeNiveau n;
    EcrireTexteCourt(&n.Libelle, LongueurLibelleNiveau, libelle);
    return AjouterDans(source, GenreNiveau, &n);
  };
  // Inside this test the name hides the fixture's level number; Modele still uses the member.
  const auto niveau = [&](std::uint32_t valeur) { return niveauNomme("N" + std::to_string(valeur)); };
  const auto matiere = [&](const char* libelle) {
    TypeMatiere m;
    EcrireTexteCourt(&m.Libelle, LongueurLibelleMatiere, libelle);
    return AjouterDans(source, GenreMatiere, &m);
  };
  const auto effacer = [&](const char* genre, std::uint32_t n) {
    TNetGenre* t = TableDuGenre(source, genre);
    ASSERT_TRUE(t->AllerA(n));
    ASSERT_EQ(t->SupprimerArticleCourant(), nullptr);
  };
  const std::uint32_t memeS = niveauNomme("Seconde essai"), premierS = niveau(1), perduS = niveau(2);
  const std::uint32_t mathsS = matiere("Maths"), chimieS = matiere("Chimie"), perdueS = matiere("Russe");
  const auto structure = [&](std::uint32_t n, std::uint32_t m, std::uint32_t sous, double duree, std::int32_t classes,
                             std::uint8_t genre = 0) {
    TypeStructurePRV s;
    s.Niveau = n;
    s.Matiere = m;
    s.SousMatiere = sous;
    s.Discipline = TDiscipline::NumeroVide(source);
    s.Ponderation = TPonderation::NumeroNeutre(source);
    s.DureeMEF = duree;
    s.NombreClasses = classes;
    s.GenreDuree = genre;
    return AjouterDans(source, GenreStructurePRV, &s);
  };
  (void)structure(memeS, mathsS, mathsS, 0.125, 7);  // the base's own structure
  (void)structure(premierS, chimieS, mathsS, 0.25, 3, 1);
  (void)structure(perduS, mathsS, mathsS, 0.5, 1);
  (void)structure(0, perdueS, perdueS, 0.5, 1);
  // The deletions come after the structures were written, as those records take the numbers of
  // articles that still exist. The third structure then names a level the source no longer has,
  // and the fourth a subject it no longer has.
  effacer("NIVEAU", perduS);
  effacer("MATIERE", perdueS);

  // The structures come last because their references are translated to the articles the earlier
  // kinds found or created in the base.
  TResultat* e = FusionnerGenres(base, source,
                                 {&GenreNiveau, &GenreDiscipline, &GenrePonderation, &GenreMatiere,
                                  &GenreStructurePRV});
  EXPECT_EQ(e, nullptr) << TexteResultat(e);
  Liberer(e);
  Liberer(source);

  // Of the four source structures one matches the existing key, one is created and two are left
  // out, hence 2 in all. The class count stays 2 and not the source's 7, which shows the matched
  // record was not overwritten.
  ASSERT_EQ(Structures()->NombreArticles(), 2u);
  EXPECT_EQ(Lue(existante).NombreClasses, 2);
  const std::uint32_t chimie = TMatiere::NumeroDeLibelleEtCode(base, "Chimie", "");
  ASSERT_NE(chimie, 0u);
  // With exactly two structures asserted above, the one that is not existante is the one the merge
  // created.
  std::uint32_t creee = 0;
  for (std::uint32_t n : NumerosSelonIndex(Structures(), 0))
    if (n != existante) creee = n;
  const TypeStructurePRV s = Lue(creee);
  EXPECT_EQ(s.Matiere, chimie);
  EXPECT_EQ(s.SousMatiere, maths);
  EXPECT_EQ(s.Discipline, TDiscipline::NumeroVide(base));
  EXPECT_EQ(s.Ponderation, TPonderation::NumeroNeutre(base));
  EXPECT_EQ(s.DureeMEF, 0.25);
  EXPECT_EQ(s.NombreClasses, 3);
  EXPECT_EQ(s.GenreDuree, 1);
  // The level is compared by its label, since its number in the base need not be the one it had in
  // the source.
  EXPECT_EQ(TNiveau::Libelle(base, s.Niveau), "N1");
}
