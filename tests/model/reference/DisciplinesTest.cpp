// The discipline kinds: names unique case ignored, the protected no-discipline article, the
// deletion that puts every record of a discipline on the no-discipline article (all or
// nothing, nothing written when checking only), GEP disciplines and their deletion, the
// older layouts' durations and the list items.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "core/services/Verification.h"
#include "model/FauxDisciplines.h"
#include "model/FauxEmploiDuTemps.h"
#include "model/OutilsCours.h"
#include "model/OutilsFusion.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Disciplines.h"
#include "model/reference/ServicesDisciplines.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "netbase/NetDonnee.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

using RD = RattachementDiscipline;

}  // namespace

// Runs the discipline orders against a test base whose timetable facade and record attachments are
// fakes held by the fixture. SetUp registers both fakes in the context's services, so a deletion
// reaches them by the same path as any other caller. Course changes come back through the
// EcrireDiscipline callback into the course table, while subjects and teachers live in the maps of
// rattachements. The helpers reduce each outcome to a code and element pair, or to an article
// number where 0 means not found.
class DisciplinesEssai : public BaseCoursEssai {
 protected:
  void SetUp() override {
    BaseCoursEssai::SetUp();
    ServicesEmploiDuTemps(contexte, 0).Facade = &facade;
    ServicesDisciplines(contexte, 0).Rattachements = &rattachements;
    // Reads the whole course, changes one field and writes it back, so the other fields keep their
    // values. A failed ASSERT here leaves the lambda alone, not the order that called it.
    facade.EcrireDiscipline = [this](std::uint32_t cours, std::uint32_t d) {
      TypeCours c;
      ASSERT_TRUE(TypeQo::LireArticle(TableCours()->Curseur(), cours, &c));
      c.Discipline = d;
      ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), cours, &c));
    };
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerDisciplinesParDefaut(base, &r)) << TexteResultat(r);
    Liberer(r);
    // Kept because the deletions below expect records to land on this number. It must differ from
    // 0, the value that stands for no article.
    vide = TDiscipline::NumeroVide(base);
    ASSERT_NE(vide, 0u);
  }
  // The code and element of a failed procedure (its module checked); {0, 0} on success.
  static std::pair<std::uint32_t, std::uint32_t> Code(bool succes, TResultatParCode*& r,
                                                      std::uint32_t module = ModuleDiscipline) {
    // r is taken by reference and read in the body, after the order passed as the first argument
    // has run. That is why Code(Order(..., &r), r) works whatever the order in which arguments are
    // evaluated. The result is released on success too.
    std::pair<std::uint32_t, std::uint32_t> c{0, 0};
    if (!succes) {
      EXPECT_NE(r, nullptr);
      if (r != nullptr) {
        EXPECT_EQ(r->GetCode(), module) << TexteResultat(r);
        c = {r->GetCodeSecondaire(), r->GetNumero()};
      }
    }
    Liberer(r);
    return c;
  }
  // Creates, then searches by name: the search leaves the table's cursor on the article found, and
  // ArticleCourant reads its number from there. Returns 0 when the name is not found.
  std::uint32_t Nouvelle(const std::string& nom) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerDiscipline(base, nom, &r)) << TexteResultat(r);
    Liberer(r);
    return TDiscipline::ChercherNom(base, nom) ? TypeQo::ArticleCourant(TDiscipline::Table(base)->Curseur()) : 0;
  }
  // mode 0 carries the deletion out; mode 1 asks for the checks without writing. forcer lifts the
  // protection of the no-discipline article.
  std::pair<std::uint32_t, std::uint32_t> Supprimer(std::uint32_t d, bool forcer = false, std::uint8_t mode = 0) {
    TResultatParCode* r = nullptr;
    const bool ok = SupprimerDiscipline(base, d, forcer, &r, mode);
    return Code(ok, r);
  }
  std::uint32_t CoursDe(std::uint32_t d) {
    TypeCours c = Modele();
    c.Discipline = d;
    return CreerCours(c);
  }
  std::uint32_t DisciplineDuCours(std::uint32_t cours) { return Lire(cours).Discipline; }
  // Same create, search and read of the cursor as Nouvelle, but on the GEP table, whose numbers
  // are separate from those of the disciplines.
  std::uint32_t GEP(const std::string& nom) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerDisciplineGEP(base, nom, &r)) << TexteResultat(r);
    Liberer(r);
    return ChercherDisciplineGEPNom(base, nom) ? TypeQo::ArticleCourant(TableDisciplineGEP(base)->Curseur()) : 0;
  }

  // Records the calls it receives in AppelsDiscipline and turns down the courses listed in
  // Refuses.
  TFausseFacadeEdt facade;
  // Enregistrements maps a kind to its records, each a record number paired with the discipline
  // number it points to; Refuses lists the kinds whose step must fail.
  TFauxRattachementsDisciplines rattachements;
  std::uint32_t vide = 0;
};

TEST_F(DisciplinesEssai, NamesAreUniqueCaseIgnoredAndTheNoDisciplineArticleIsProtected) {
  const std::uint32_t math = Nouvelle("MATH");
  const std::uint32_t phys = Nouvelle("PHYS");
  ASSERT_NE(math, 0u);
  ASSERT_NE(phys, 0u);
  TResultatParCode* r = nullptr;
  // Code 37 comes with the number of the article that already holds the name, so "math" is
  // answered with the number of "MATH".
  EXPECT_EQ(Code(CreerDiscipline(base, "math", &r), r), std::make_pair(37u, math));
  // A second no-discipline article is refused too, and the defaults are not made twice.
  EXPECT_EQ(Code(CreerDiscipline(base, "", &r), r), std::make_pair(37u, vide));
  EXPECT_TRUE(CreerDisciplinesParDefaut(base, &r));
  Liberer(r);
  const std::uint32_t gep = GEP("G1");
  // Each row holds its order as a function, run later in the loop with a fresh result. Attendu is
  // the secondary code and the element at fault. That element is not always the discipline:
  // linking phys to GEP 99 gives {11, 99}, because 99 is what is missing.
  struct TCas {
    const char* Nom;
    std::function<bool(TResultatParCode**)> Ordre;
    std::pair<std::uint32_t, std::uint32_t> Attendu;
  } cas[] = {
      {"rename the empty article", [&](auto** res) { return ModifierNomDiscipline(base, vide, "X", res); }, {8, vide}},
      {"relabel it", [&](auto** res) { return ModifierLibelleDiscipline(base, vide, "X", res); }, {8, vide}},
      {"relink it", [&](auto** res) { return ModifierDisciplineGEPDiscipline(base, vide, gep, res); }, {8, vide}},
      {"delete it", [&](auto** res) { return SupprimerDiscipline(base, vide, false, res); }, {38, vide}},
      {"a name of another", [&](auto** res) { return ModifierNomDiscipline(base, phys, "Math", res); }, {4, phys}},
      {"a missing GEP discipline", [&](auto** res) { return ModifierDisciplineGEPDiscipline(base, phys, 99, res); },
       {11, 99}},
      {"a missing discipline", [&](auto** res) { return ModifierLibelleDiscipline(base, 999, "X", res); }, {3, 999}},
      {"rename cut to 8", [&](auto** res) { return ModifierNomDiscipline(base, phys, "PHYSIQUE-CHIMIE", res); },
       {0, 0}},
  };
  for (const TCas& c : cas) {
    TResultatParCode* res = nullptr;
    EXPECT_EQ(Code(c.Ordre(&res), res), c.Attendu) << c.Nom;
  }
  // The long name was accepted, not refused: the 15 characters of "PHYSIQUE-CHIMIE" are stored as
  // their first 8.
  EXPECT_EQ(TDiscipline::GetNom(base, phys), "PHYSIQUE");
  EXPECT_EQ(TDiscipline::GetNom(base, vide), "");
  // Forced, the empty article goes.
  EXPECT_EQ(Supprimer(vide, true), std::make_pair(0u, 0u));
  // With the article gone, NumeroVide answers 0, so a caller must be ready for a base that has
  // none.
  EXPECT_EQ(TDiscipline::NumeroVide(base), 0u);
}

TEST_F(DisciplinesEssai, DeletingMovesSubjectsTeachersAndCoursesToTheNoDisciplineArticle) {
  const std::uint32_t d = Nouvelle("HIST");
  const std::uint32_t autre = Nouvelle("GEO");
  // Subject 3 points to the other discipline and serves as a control: it must come through the
  // deletion unchanged, as must the course intact below.
  rattachements.Enregistrements[RD::Matieres] = {{1, d}, {2, d}, {3, autre}};
  rattachements.Enregistrements[RD::Professeurs] = {{7, d}};
  const std::array cours{CoursDe(d), CoursDe(d), CoursDe(d)};
  const std::uint32_t intact = CoursDe(autre);

  // Checking only: nothing anywhere changes, though every step is asked in that mode.
  const auto avant = InstantaneGenres(base);
  EXPECT_EQ(Supprimer(d, false, 1), std::make_pair(0u, 0u));
  EXPECT_EQ(InstantaneGenres(base), avant);
  // The attachments live in the fake, so they are compared separately from the snapshot of the
  // base.
  EXPECT_EQ(rattachements.Enregistrements[RD::Matieres][1], d);
  EXPECT_EQ(rattachements.Enregistrements[RD::Professeurs][7], d);
  ASSERT_EQ(facade.AppelsDiscipline.size(), 1u);
  EXPECT_EQ(facade.AppelsDiscipline[0].Mode, 1);

  EXPECT_EQ(Supprimer(d), std::make_pair(0u, 0u));
  EXPECT_FALSE(TDiscipline::Existe(base, d));
  for (std::uint32_t c : cours) EXPECT_EQ(DisciplineDuCours(c), vide);
  EXPECT_EQ(DisciplineDuCours(intact), autre);
  EXPECT_EQ(rattachements.Enregistrements[RD::Matieres],
            (std::map<std::uint32_t, std::uint32_t>{{1, vide}, {2, vide}, {3, autre}}));
  EXPECT_EQ(rattachements.Enregistrements[RD::Professeurs][7], vide);
  // The courses were asked for on every week, in one call.
  ASSERT_EQ(facade.AppelsDiscipline.size(), 2u);
  // Index 1 because the checking call above is still recorded at index 0. Comparing vectors also
  // fixes the order: the three courses arrive in the order they were created.
  EXPECT_EQ(facade.AppelsDiscipline[1].Cours, std::vector<std::uint32_t>(cours.begin(), cours.end()));
  EXPECT_EQ(facade.AppelsDiscipline[1].Discipline, vide);
}

TEST_F(DisciplinesEssai, ARefusedStepFailsTheDeletionAndUndoesEveryEarlierStep) {
  const std::uint32_t d = Nouvelle("HIST");
  const std::uint32_t c1 = CoursDe(d), c2 = CoursDe(d);
  rattachements.Enregistrements[RD::Professeurs] = {{7, d}};

  // A course the facade refuses: the order fails, the discipline and its courses stay.
  facade.Refuses = {c2};
  // The element is the discipline being deleted, not the course that was refused.
  EXPECT_EQ(Supprimer(d), std::make_pair(9u, d));
  EXPECT_TRUE(TDiscipline::Existe(base, d));
  // c1 was not in Refuses, yet it keeps its discipline: one refused course is enough to hold back
  // the others.
  EXPECT_EQ(DisciplineDuCours(c1), d);

  // The teachers' step refused after the courses moved: the courses come back.
  facade.Refuses.clear();
  rattachements.Refuses = {RD::Professeurs};
  // Taken after the first failed attempt, so it describes the state the second one must restore.
  const auto avant = InstantaneGenres(base);
  TResultatParCode* r = nullptr;
  // Called directly instead of through Supprimer, which releases the result before its text could
  // be read.
  const bool ok = SupprimerDiscipline(base, d, false, &r);
  ASSERT_FALSE(ok);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->GetCodeSecondaire(), 9u);
  // The text of the step that failed is carried inside the deletion's own result, beside the
  // general code 9.
  EXPECT_NE(TexteResultat(r).find("Modification impossible"), std::string::npos) << TexteResultat(r);  // attached
  Liberer(r);
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_EQ(DisciplineDuCours(c1), d);

  // Without the services of the kinds that point to disciplines, nothing can be repointed.
  ServicesDisciplines(contexte, 0).Rattachements = nullptr;
  const std::uint32_t seule = Nouvelle("SEULE");
  // No course or record was attached to this discipline, and it is still refused: the missing
  // service alone fails the deletion.
  EXPECT_EQ(Supprimer(seule), std::make_pair(9u, seule));
}

TEST_F(DisciplinesEssai, ArrayDeletionSkipsTheProtectedArticle) {
  const std::uint32_t a = Nouvelle("A"), b = Nouvelle("B");
  TArrayOfNumero tableau;
  // The protected article sits in the middle, so the deletion of b shows that the loop goes on
  // after a refusal.
  for (std::uint32_t n : {a, vide, b}) tableau.Ajouter(n);
  TOrdreDBReseauModal* o = OrdreDiscipline(base, "TOrdreSupprimerTableauDeDisciplines", 2, 0, &tableau);
  TResultatParCode* r = nullptr;
  // The order as a whole reports failure although a and b are really deleted. All or nothing holds
  // for one discipline, not across the array.
  EXPECT_FALSE(ExecuterOrdreGenre(o, &r));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->GetCodeSecondaire(), 9u) << TexteResultat(r);
  Liberer(r);
  EXPECT_FALSE(TDiscipline::Existe(base, a));
  EXPECT_FALSE(TDiscipline::Existe(base, b));
  EXPECT_TRUE(TDiscipline::Existe(base, vide));
}

TEST_F(DisciplinesEssai, GEPDisciplinesLinkAndTheirDeletionUnlinks) {
  const std::uint32_t g1 = GEP("G1"), g2 = GEP("G2");
  TResultatParCode* r = nullptr;
  EXPECT_EQ(Code(CreerDisciplineGEP(base, "g1", &r), r, ModuleDisciplineGEP), std::make_pair(37u, g1));
  const std::uint32_t a = Nouvelle("A"), b = Nouvelle("B");
  for (std::uint32_t d : {a, b}) {
    EXPECT_TRUE(ModifierDisciplineGEPDiscipline(base, d, g1, &r)) << TexteResultat(r);
    Liberer(r);
  }
  // Articles are listed in the order a, b, and DeDisciplineGEP then answers the first of them.
  EXPECT_EQ(TDiscipline::ListeDeDisciplineGEP(base, g1), (std::vector<std::uint32_t>{a, b}));
  EXPECT_EQ(TDiscipline::DeDisciplineGEP(base, g1), a);
  // A GEP discipline that nothing links to gives the no-discipline article, not 0.
  EXPECT_EQ(TDiscipline::DeDisciplineGEP(base, g2), vide);
  rattachements.Enregistrements[RD::ProfesseursGEP] = {{4, g1}};

  // The last argument 1 asks for checking only, so g1 and its two links must still be there
  // afterwards.
  EXPECT_EQ(Code(SupprimerDisciplineGEP(base, g1, &r, 1), r, ModuleDisciplineGEP), std::make_pair(0u, 0u));
  EXPECT_TRUE(ExisteDisciplineGEP(base, g1));
  EXPECT_EQ(TDiscipline::ListeDeDisciplineGEP(base, g1).size(), 2u);

  EXPECT_EQ(Code(SupprimerDisciplineGEP(base, g1, &r), r, ModuleDisciplineGEP), std::make_pair(0u, 0u));
  EXPECT_FALSE(ExisteDisciplineGEP(base, g1));
  EXPECT_TRUE(TDiscipline::ListeDeDisciplineGEP(base, g1).empty());
  // Asking for 0 lists the disciplines without a GEP link, which a and b have now joined. The
  // bound is a minimum because disciplines made in SetUp may be listed too.
  EXPECT_EQ(TDiscipline::ListeDeDisciplineGEP(base, 0).size() >= 2u, true);
  // An unlinked teacher gets 0, unlike the deletion of a discipline, which moves its records to
  // the no-discipline article.
  EXPECT_EQ(rattachements.Enregistrements[RD::ProfesseursGEP][4], 0u);
  EXPECT_EQ(Code(SupprimerDisciplineGEP(base, g1, &r), r, ModuleDisciplineGEP), std::make_pair(3u, g1));
}

TEST_F(DisciplinesEssai, OlderLayoutsReadTheirCountsAsDurations) {
  const std::uint32_t g = GEP("G1");
  // Ident 5, "MATH", HSA 120 minutes at 16, restitution 150 at 28, 3 posts, GEP ident, label.
  std::array<std::uint8_t, 56> ancien{};
  // Copies four bytes in the machine's own order to any offset, without casting the byte buffer to
  // an integer pointer.
  const auto u32 = [&](std::size_t o, std::uint32_t v) { std::memcpy(&ancien[o], &v, 4); };
  u32(0, 5);
  // Short texts are a length byte followed by the characters: 4 here with "MATH" from offset 5,
  // and 5 at offset 40 with "Maths" from 41.
  ancien[4] = 4;
  std::memcpy(&ancien[5], "MATH", 4);
  u32(16, 120);
  u32(28, 150);
  u32(32, 3);
  // The stored layout names the GEP discipline by its ident; the conversion looks it up and must
  // give back the article number g, checked below.
  u32(36, IdentDisciplineGEP(base, g));
  ancien[40] = 5;
  std::memcpy(&ancien[41], "Maths", 5);
  ASSERT_EQ(GenreDiscipline.Anciennes.size(), 2u);
  // The same bytes are read through both older layouts. The value 150 is 1.5 hours, so 90 minutes,
  // when counted in hundredths of an hour, and 150 when counted in minutes.
  struct TCas {
    std::size_t Forme;
    double Restitution;  // minutes
  } cas[] = {{0, 90}, {1, 150}};  // before 11: hundredths of an hour; before 13: minutes
  for (const TCas& c : cas) {
    TypeDiscipline d;
    std::string echec;
    ASSERT_TRUE(ConvertirVersMemoireDepuis(GenreDiscipline, GenreDiscipline.Anciennes[c.Forme], base, ancien.data(),
                                           &d, &echec))
        << echec;
    EXPECT_EQ(LireTexteCourt(&d.Nom), "MATH");
    // In memory a duration is a fraction of a day: 120 minutes is 120 / 1440, about 0.0833. That
    // has no exact binary form, hence the tolerance.
    EXPECT_NEAR(d.HSADiscipline * 1440, 120, 1e-9);
    EXPECT_NEAR(d.RestitutionMoyens * 1440, c.Restitution, 1e-9) << c.Forme;
    EXPECT_EQ(d.NombrePoste, 3u);
    EXPECT_EQ(d.DisciplineGEP, g);
    EXPECT_EQ(LireTexteCourt(&d.Libelle), "Maths");
    EXPECT_EQ(d.HSALue, 0u);
  }
  // A GEP ident that names nothing does not convert.
  u32(36, 777);
  TypeDiscipline d;
  std::string echec;
  EXPECT_FALSE(ConvertirVersMemoireDepuis(GenreDiscipline, GenreDiscipline.Anciennes[1], base, ancien.data(), &d,
                                          &echec));
  EXPECT_EQ(echec, "Discipline GEP Inexistante");
}

TEST_F(DisciplinesEssai, ListItemsDumpsAndUsage) {
  const std::uint32_t math = Nouvelle("MATH");
  TResultatParCode* r = nullptr;
  EXPECT_TRUE(ModifierLibelleDiscipline(base, math, "Mathematiques", &r));
  Liberer(r);
  // Without this flag, a list lacking the article would pass, since the comparison in the loop
  // would never run.
  bool trouve = false;
  for (const auto& [texte, n] : TDiscipline::RemplirListe(base))
    if (n == math) {
      trouve = true;
      EXPECT_EQ(texte, "MATH   Mathematiques");
    }
  EXPECT_TRUE(trouve);
  EXPECT_EQ(TDiscipline::GetNomEtLibelle(base, math, " - "), "MATH - Mathematiques");
  // The mask picks the fields to print: with bits 3 and 8 set, the name and the label come out.
  EXPECT_EQ(TDiscipline::DecrireArticle(base, math, 1u << 3 | 1u << 8), "Discipline : Nom = 'MATH'; Libelle = 'Mathematiques';");
  EXPECT_EQ(TDiscipline::DecrireArticle(base, 999, 0), "Discipline N°999 inconnu");

  // Asked before a course and a subject are attached below; done later, the answer would no longer
  // be false.
  EXPECT_FALSE(TDiscipline::EstUtiliseeOuInexistante(base, math));
  EXPECT_TRUE(TDiscipline::EstUtiliseeOuInexistante(base, vide));  // the empty article
  EXPECT_TRUE(TDiscipline::EstUtiliseeOuInexistante(base, 999));
  (void)CoursDe(math);
  rattachements.Enregistrements[RD::Matieres] = {{1, math}};
  // Utilisations takes no article number and works on the current one, so this search must come
  // first to place the cursor.
  ASSERT_TRUE(TDiscipline::ChercherNom(base, "math"));
  EXPECT_EQ(TDiscipline::Utilisations(base), UD_Cours | UD_Matieres);
  // The second argument limits the kinds looked at: the course still uses the discipline but is
  // not reported.
  EXPECT_EQ(TDiscipline::Utilisations(base, UD_Matieres), UD_Matieres);
}

// A merged GEP discipline is found again by its name alone; a merged discipline takes the
// GEP discipline the merge made of its own, and one whose GEP discipline was not merged
// loses the link, or is left out by a conversion.
TEST_F(DisciplinesEssai, AMergeMatchesByNameAndFollowsTheGEPDisciplines) {
  const std::uint32_t g1 = GEP("G1");
  struct TCas {
    std::uint8_t Genre;
    bool AvecGEP;
    bool Cree;           // the discipline "A" of the source is in the destination after the merge
    bool LieeAG1;        // and names the destination's "G1"
  } cas[] = {{1, true, true, true}, {1, false, true, false}, {3, false, false, false}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(testing::Message() << "merge " << int(c.Genre) << (c.AvecGEP ? " with" : " without") << " GEP");
    TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
    TypeDisciplineGEP g;
    EcrireTexteCourt(&g.Nom, LongueurNomDisciplineGEP, "g1");  // the same name, another case
    EcrireTexteCourt(&g.Libelle, LongueurLibelleDisciplineGEP, "source");
    // This number belongs to the source base. The merge has to translate it, since the same number
    // may mean another article in the destination.
    const std::uint32_t sourceG1 = AjouterDans(autre, GenreDisciplineGEP, &g);
    TypeDiscipline d;
    EcrireTexteCourt(&d.Nom, LongueurNomDiscipline, "A");
    d.DisciplineGEP = sourceG1;
    // A recognisable value, read back after the merge to show that ordinary fields are carried
    // over.
    d.NombrePoste = 4;
    (void)AjouterDans(autre, GenreDiscipline, &d);
    const std::uint32_t gepAvant = TableDisciplineGEP(base)->NombreArticles();

    auto parametres = CreerPossede<TNetParametresFusion>(0, nullptr);
    parametres->SetBaseSource(autre);
    parametres->SetBaseDestination(base);
    parametres->Genre = c.Genre;
    // The GEP table goes first: the disciplines' links are translated by what its merge produced.
    // Leaving it out gives the two cases without a translation.
    const std::vector<const TGenreTable*> genres =
        c.AvecGEP ? std::vector<const TGenreTable*>{&GenreDisciplineGEP, &GenreDiscipline}
                  : std::vector<const TGenreTable*>{&GenreDiscipline};
    for (const TGenreTable* genre : genres) {
      TResultat* r =
          TCustomNetTable::Fusionner(TableDuGenre(base, genre->Nom), TableDuGenre(autre, genre->Nom), parametres.get());
      EXPECT_EQ(r, nullptr) << TexteResultat(r);
      Liberer(r);
    }
    // "g1" from the source joined the existing "G1", so no article was added and the destination
    // keeps its own spelling.
    EXPECT_EQ(TableDisciplineGEP(base)->NombreArticles(), gepAvant);
    EXPECT_EQ(GetNomDisciplineGEP(base, g1), "G1");
    // When "A" is found, this search also leaves the cursor on it, and the reads of the current
    // article below depend on that.
    ASSERT_EQ(TDiscipline::ChercherNom(base, "A"), c.Cree);
    if (c.Cree) {
      TypeDiscipline lue;
      ASSERT_TRUE(TDiscipline::LireArticle(base, TypeQo::ArticleCourant(TDiscipline::Table(base)->Curseur()), lue));
      EXPECT_EQ(lue.NombrePoste, 4u);
      EXPECT_EQ(lue.DisciplineGEP, c.LieeAG1 ? g1 : 0u);
      TResultatParCode* r = nullptr;
      // Removes "A" before the next case. Left behind by the second, it would be found in the
      // third, which expects the merge not to create it.
      EXPECT_TRUE(SupprimerDiscipline(base, TypeQo::ArticleCourant(TDiscipline::Table(base)->Curseur()), false, &r))
          << TexteResultat(r);
      Liberer(r);
    }
    Liberer(autre);
  }
}

// A discipline naming a GEP discipline that is gone is reported, then loses the link.
TEST_F(DisciplinesEssai, TheVerifierClearsAMissingGEPDiscipline) {
  const std::uint32_t a = Nouvelle("A");
  TypeDiscipline d;
  ASSERT_TRUE(TDiscipline::LireArticle(base, a, d));
  d.DisciplineGEP = 999;
  // Written straight to the table because ModifierDisciplineGEPDiscipline refuses a GEP number
  // that does not exist. A null return means success.
  ASSERT_EQ(TDiscipline::Table(base)->Modifier(a, &d), nullptr);
  // Without corriger the check only reports; with it, the correction option is added to the
  // message one. The text is copied into a string before the error is released.
  const auto verifier = [&](bool corriger) {
    TypeOptionsVerification options = OptionVerification(OV_AvecMessage);
    if (corriger) options = options | OptionVerification(OV_AvecCorrection);
    auto o = CreerPossede<TOptionsVerification>(OV_Globale, options, false);
    TErreur* e = TDiscipline::Table(base)->Verifier(o.get());
    const std::string texte = e != nullptr ? e->Message() : "";
    Liberer(e);
    return texte;
  };
  const std::string signale = verifier(false);
  EXPECT_NE(signale.find("NumeroDisciplineGEP incorrect pour le Discipline Discipline : N°" + std::to_string(a) + ";"),
            std::string::npos)
      << signale;
  (void)verifier(true);
  ASSERT_TRUE(TDiscipline::LireArticle(base, a, d));
  EXPECT_EQ(d.DisciplineGEP, 0u);
  // A third pass, again without correction, shows that the repair was written and leaves nothing
  // more to report.
  EXPECT_EQ(verifier(false), "");
}
