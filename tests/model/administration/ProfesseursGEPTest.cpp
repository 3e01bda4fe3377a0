// GEP teachers, their links to the base's teachers and the AHE hours: the keys per
// establishment, the creation's checks, the older layouts read on four numbers, the deletion and
// what it takes or clears, the civility of a sex, the count of persons; the links' keys, the
// uniqueness check, the GEP teacher of a teacher per establishment, an individual linked to
// another teacher; the AHE kinds' older layout by two version ranges, the hours' older counts,
// the creation's checks, the protections and the totals per genre.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "kernel/Traduire.h"
#include "model/OutilsChaqueOrdre.h"
#include "model/OutilsPersonnes.h"
#include "model/OutilsReferencesGEP.h"
#include "model/administration/HeuresAHE.h"
#include "model/administration/ProfesseursGEP.h"
#include "model/administration/RelationsProfesseursGEP.h"
#include "model/courses/Professeurs.h"
#include "model/reference/OutilDuree.h"

namespace brevanor::test {

namespace {
// Runs a procedure that has to fail and returns its three codes by value, so a caller can compare
// them with a whole TTroisCodes and has no result to release. Every test here that expects a
// refusal goes through it, those of the AHE hours included. A procedure that succeeds fails the
// EXPECT, but the test goes on.
TTroisCodes RefusProfesseurGEP(const std::function<bool(TResultatParCode**)>& procedure) {
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(procedure(&r));
  // The codes are copied out before Liberer, since the result they come from cannot be read
  // afterwards.
  const TTroisCodes c = Codes(r);
  Liberer(r);
  return c;
}

}  // namespace

class ProfesseursGEP : public BaseReferencesGEP {
 protected:
  void SetUp() override {
    EnregistrerGenresPersonnesEssai();
    BaseReferencesGEP::SetUp();
  }
  // Builds a GEP teacher in memory without storing it. An establishment of 0 means "keep the one
  // InitialiserArticle gave", which the walks below show to be the principal one. A model that
  // really carries establishment 0 therefore cannot be asked for here: the field has to be cleared
  // afterwards.
  TypeProfesseurGEP Modele(std::string_view individu, std::string_view nom = "MARTIN",
                           std::uint32_t etablissement = 0) {
    TypeProfesseurGEP p = TProfesseurGEP::InitialiserArticle(base);
    EcrireTexteCourt(&p.NumeroIndividu, 10, individu);
    EcrireTexteCourt(&p.Nom, 30, nom);
    EcrireTexteCourt(&p.Prenom, 16, "Paul");
    if (etablissement != 0) p.Etablissement = etablissement;
    return p;
  }
  // Stores a model and returns its number. The establishment comes before the name here, the
  // reverse of Modele, so a call that changes only the name has to pass 0 first, as in ("0002", 0,
  // "DURAND").
  std::uint32_t ProfGEP(std::string_view individu, std::uint32_t etablissement = 0, std::string_view nom = "MARTIN") {
    const TypeProfesseurGEP p = Modele(individu, nom, etablissement);
    return Ajouter(GenreProfesseurGEP, &p);
  }
  std::uint32_t Professeur() { return AjouterNombre(GenreTableProfesseur, 1); }
  std::uint32_t Principal() { return TEtablissement::NumeroPrincipal(base); }
};

TEST_F(ProfesseursGEP, IndividualsAreUniquePerEstablishment) {
  const std::uint32_t annexe = Etablissement("Annexe", "0751234B");
  const std::uint32_t premier = ProfGEP("0001");
  // An empty TTroisCodes marks the case that must succeed. The first case changes the name and is
  // still refused with the number of the teacher already there, so the name plays no part in the
  // key. The last repeats "0001" in the annexe and passes. 4242 is only a nonzero placeholder that
  // Modele will accept; the loop turns it into 0, both in the model and in the expected codes.
  for (const auto& [nom, modele, refus] : std::vector<std::tuple<const char*, TypeProfesseurGEP, TTroisCodes>>{
           {"same", Modele("0001", "DURAND"), {ModuleProfesseurGEP, 37, premier}},
           {"establishment 0", Modele("0002", "DURAND", 4242), {ModuleProfesseurGEP, 99, 4242}},
           {"other establishment", Modele("0001", "MARTIN", annexe), {}}}) {
    SCOPED_TRACE(nom);
    TypeProfesseurGEP m = modele;
    if (std::string(nom) == "establishment 0") m.Etablissement = 0;
    if (refus == TTroisCodes{}) {
      TResultatParCode* r = nullptr;
      EXPECT_TRUE(TProfesseurGEP::CreerSurModele(base, m, &r)) << Codes(r);
    } else {
      TTroisCodes attendu = refus;
      if (m.Etablissement == 0) attendu.Numero = 0;
      EXPECT_EQ(RefusProfesseurGEP([&](TResultatParCode** e) { return TProfesseurGEP::CreerSurModele(base, m, e); }),
                attendu);
    }
  }
  TypeProfesseurGEP d = Modele("0003");
  d.DisciplineGEP = 77;
  // The third code is the missing discipline's number, 77, and not that of a teacher: what the
  // number designates depends on the refusal.
  EXPECT_EQ(RefusProfesseurGEP([&](TResultatParCode** e) { return TProfesseurGEP::CreerSurModele(base, d, e); }),
            (TTroisCodes{ModuleProfesseurGEP, 84, 77}));
  // The same person in two establishments counts once.
  EXPECT_EQ(TProfesseurGEP::Nombre(base), 2u);
  // Two records exist at this point, "0001" in the principal establishment and "0001" in the
  // annexe, both MARTIN Paul, hence 2 records for 1 person. Adding "0004" DURAND brings the
  // persons to 2.
  EXPECT_EQ(TProfesseurGEP::NombrePersonnes(base), 1u);
  (void)ProfGEP("0004", 0, "DURAND");
  EXPECT_EQ(TProfesseurGEP::NombrePersonnes(base), 2u);
  // Establishment 0 is refused here with code 11, while the creation above refuses it with code
  // 99, so the two paths have to be expected separately.
  EXPECT_EQ(RefusProfesseurGEP(
                [&](TResultatParCode** e) { return TProfesseurGEP::ModifierEtablissement(base, premier, 0, e); }),
            (TTroisCodes{ModuleProfesseurGEP, 11, 0}));
}

// Before 11 (major only) no establishment, before 11.0.2.0 no resource type, before 11.0.5.0
// no function.
TEST_F(ProfesseursGEP, OlderLayoutsOnFourNumbers) {
  // The rows sit on either side of each bound. 10.0.9 has a release above 5 and still lacks all
  // three fields, which shows that the major number decides before the release; 11.0.1, 11.0.4 and
  // 11.0.5 then gain the fields one at a time.
  for (const auto& [majeur, release, etablissementLu, typeLu, fonctionLu] :
       std::vector<std::tuple<int, int, bool, bool, bool>>{{10, 9, false, false, false},
                                                           {11, 1, true, false, false},
                                                           {11, 4, true, true, false},
                                                           {11, 5, true, true, true}}) {
    SCOPED_TRACE(Formater("%d.0.%d", {majeur, release}));
    OuvrirEnVersion(majeur, 0, release);
    (void)Etablissement("BREVANOR", "", 0);
    const std::uint32_t annexe = Etablissement("Annexe", "0751234B");
    // The establishment, resource type and function are filled in whatever the version, so a field
    // the layout has no room for shows up as a lost value: 0 for the type, empty text for the
    // function. Only the annexe is given an RNE, so reading "0751234B" back proves that the link
    // to it was stored.
    TypeProfesseurGEP p = Modele("0001", "MARTIN", annexe);
    p.TypeRessourceProf = 1;
    EcrireTexteCourt(&p.Fonction, 50, "ENS");
    (void)Ajouter(GenreProfesseurGEP, &p);
    ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
    // The base is opened again in the same version before reading, so that the record is read
    // under the layout it was written in.
    OuvrirEnVersion(majeur, 0, release);
    TResultat* r = base->LireFichiers(nullptr);
    ASSERT_EQ(r, nullptr) << TexteResultat(r);
    TypeProfesseurGEP lu;
    // The record is looked up by its position, the first, so the test does not rely on its number
    // being the same after the reading.
    ASSERT_TRUE(
        TProfesseurGEP::LireArticle(base, TypeQo::ArticleALaPosition(Table(GenreProfesseurGEP)->Curseur(), 1, 0), lu));
    EXPECT_EQ(LireTexteCourt(&lu.NumeroIndividu), "0001");
    EXPECT_EQ(TEtablissement::GetNumeroRNE(base, lu.Etablissement), etablissementLu ? "0751234B" : "");
    EXPECT_EQ(lu.TypeRessourceProf, typeLu ? 1 : 0);
    EXPECT_EQ(LireTexteCourt(&lu.Fonction), fonctionLu ? "ENS" : "");
  }
}

// A principal teacher's divisions keep no teacher; its services go; its links only when asked;
// checking only changes nothing.
TEST_F(ProfesseursGEP, ADeletionClearsOrTakesWhatNamesTheTeacher) {
  const std::uint32_t p = ProfGEP("0001");
  TypeDivisionGEP d = TDivisionGEP::InitialiserArticle(base);
  EcrireTexteCourt(&d.Nom, LargeurNomDivisionGEP, "2NDE1");
  // The division names the teacher as its principal one; this is the reference that the deletion
  // has to set back to 0 while the division itself stays.
  d.NumeroProfPrincipal = p;
  const std::uint32_t division = Ajouter(GenreDivisionGEP, &d);
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TRelationProfesseurProfesseurGEP::Creer(base, Professeur(), p, "0001", &r)) << Codes(r);
  const std::uint32_t lien = Courant(GenreRelationProfesseurProfesseurGEP);
  // The orders are checked while the teacher, its division and its link all still exist, so they
  // have something to act on. The array is owned here and passed as a raw pointer, so it has to
  // stay in scope until the check has returned.
  auto tableau = CreerPossede<TArrayOfNumero>();
  auto ordres = OrdresDesGenres(base, {&GenreProfesseurGEP, &GenreRelationProfesseurProfesseurGEP}, 1, tableau.get());
  VerifierOrdresSansEcriture(base, Chemin(), ordres);
  // With false, the links are left alone: the division's principal teacher becomes 0, but the link
  // survives and names a teacher that no longer exists. Callers that pass false have to expect
  // such links until the table is checked.
  ASSERT_TRUE(TProfesseurGEP::Supprimer(base, p, false, &r)) << Codes(r);
  EXPECT_FALSE(TProfesseurGEP::Existe(base, p));
  EXPECT_EQ(LuDivision(division).NumeroProfPrincipal, 0u);
  EXPECT_TRUE(Table(GenreRelationProfesseurProfesseurGEP)->Existe(lien));
  // The link left behind goes with the check.
  (void)VerifierTable(Table(GenreRelationProfesseurProfesseurGEP), true);
  EXPECT_FALSE(Table(GenreRelationProfesseurProfesseurGEP)->Existe(lien));
  const std::uint32_t q = ProfGEP("0002");
  ASSERT_TRUE(TRelationProfesseurProfesseurGEP::Creer(base, Professeur(), q, "0002", &r)) << Codes(r);
  // With true, the link goes along with its teacher. The count of 0 covers the whole table, so it
  // also depends on the first link having been removed by the check just before.
  ASSERT_TRUE(TProfesseurGEP::Supprimer(base, q, true, &r)) << Codes(r);
  EXPECT_EQ(TRelationProfesseurProfesseurGEP::Nombre(base), 0u);
}

// (sex, civility): 0 the empty one, 1 its label "M.", 2 "Mme", a label no civility has ("Mlle",
// taken away) the empty one.
TEST_F(ProfesseursGEP, TheCivilityOfTheSex) {
  // Finds a civility by its label and returns its number by way of the table's current record, so
  // each call moves that current record.
  const auto civilite = [&](std::string_view libelle) {
    EXPECT_TRUE(ChercherCiviliteParLibelle(base, libelle)) << libelle;  // a new base's defaults
    return TypeQo::ArticleCourant(TableCivilite(base)->Curseur());
  };
  const std::uint32_t vide = CiviliteVide(base), monsieur = civilite("M."), madame = civilite("Mme");
  ASSERT_NE(vide, 0u);
  TResultatParCode* r = nullptr;
  // The deletion comes after the three expected numbers have been taken. It is what makes sex 3
  // fall back on the empty civility, as its label is then found nowhere.
  ASSERT_TRUE(SupprimerCivilite(base, civilite("Mlle"), true, &r)) << Codes(r);
  for (const auto& [sexe, attendue] :
       std::vector<std::pair<std::uint32_t, std::uint32_t>>{{0, vide}, {1, monsieur}, {2, madame}, {3, vide}}) {
    SCOPED_TRACE(sexe);
    // The sex also ends the individual number, "0000" to "0003", so the four teachers do not
    // collide on the key within their one establishment.
    TypeProfesseurGEP p = Modele("000" + std::to_string(sexe));
    p.Sexe = sexe;
    // CiviliteCourant takes no number and works on the current GEP teacher, so the new record has
    // to be made current first.
    ASSERT_TRUE(Table(GenreProfesseurGEP)->AllerA(Ajouter(GenreProfesseurGEP, &p)));
    EXPECT_EQ(TProfesseurGEP::CiviliteCourant(base), attendue);
  }
}

// Two teachers linked to one GEP teacher: the check keeps the links whose number matches; the
// GEP teacher of a teacher is the one of the establishment asked.
TEST_F(ProfesseursGEP, LinksToTeachers) {
  // The third establishment gets no GEP teacher at all; it serves the case where the search for a
  // teacher's GEP counterpart must return 0.
  const std::uint32_t annexe = Etablissement("Annexe", "0751234B"), autre = Etablissement("Autre", "0751234C");
  const std::uint32_t g = ProfGEP("0001"), gAnnexe = ProfGEP("0009", annexe);
  const std::uint32_t p1 = Professeur(), p2 = Professeur();
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TRelationProfesseurProfesseurGEP::Creer(base, p1, g, "0001", &r)) << Codes(r);
  const std::uint32_t bon = Courant(GenreRelationProfesseurProfesseurGEP);
  // The same pair is refused with the number of the existing link, even though the individual
  // number given this time is empty: the pair of teachers alone makes the duplicate.
  EXPECT_EQ(RefusProfesseurGEP(
                [&](TResultatParCode** e) { return TRelationProfesseurProfesseurGEP::Creer(base, p1, g, "", e); }),
            (TTroisCodes{ModuleRelationProfesseurProfesseurGEP, 37, bon}));
  EXPECT_EQ(RefusProfesseurGEP(
                [&](TResultatParCode** e) { return TRelationProfesseurProfesseurGEP::Creer(base, p1, 999, "", e); }),
            (TTroisCodes{ModuleRelationProfesseurProfesseurGEP, 82, 999}));
  // The creation accepts "0007" although the individual of this GEP teacher is "0001". That gives
  // the GEP teacher two links of which only the first has a matching number, the situation the
  // table check has to settle further down.
  ASSERT_TRUE(TRelationProfesseurProfesseurGEP::Creer(base, p2, g, "0007", &r)) << Codes(r);
  ASSERT_TRUE(TRelationProfesseurProfesseurGEP::Creer(base, p1, gAnnexe, "0009", &r)) << Codes(r);
  // These two questions are asked while both links still exist. Individual "0001" of the principal
  // establishment is linked to p1, which is another teacher than p2, so the answer is true; the
  // annexe has no individual "0001", so it is false there.
  EXPECT_TRUE(TRelationProfesseurProfesseurGEP::IndividuGEPLieAUnAutreProfesseur(base, "0001", Principal(), p2));
  EXPECT_FALSE(TRelationProfesseurProfesseurGEP::IndividuGEPLieAUnAutreProfesseur(base, "0001", annexe, p2));
  const std::string texte = VerifierTable(Table(GenreRelationProfesseurProfesseurGEP), true);
  EXPECT_NE(texte.find("NumeroProfesseurGEP référencé plusieurs fois"), std::string::npos) << texte;
  // After the check only the link with the matching number is left, which is why the GEP teacher
  // now leads back to p1 without ambiguity. The annexe link of p1 is untouched, as it names
  // another GEP teacher.
  EXPECT_EQ(TRelationProfesseurProfesseurGEP::RelationsDeProfesseurGEP(base, g), std::vector<std::uint32_t>{bon});
  EXPECT_EQ(TRelationProfesseurProfesseurGEP::ProfesseurGEPDeProfesseur(base, p1, Principal()), g);
  EXPECT_EQ(TRelationProfesseurProfesseurGEP::ProfesseurGEPDeProfesseur(base, p1, annexe), gAnnexe);
  EXPECT_EQ(TRelationProfesseurProfesseurGEP::ProfesseurGEPDeProfesseur(base, p1, autre), 0u);
  EXPECT_EQ(TRelationProfesseurProfesseurGEP::ProfesseurDeProfesseurGEP(base, g), p1);
}

// The searches and walks of the links by teacher and by GEP teacher, the
// current teacher's forms, the current link's texts and its deletion.
TEST_F(ProfesseursGEP, LinkWalksAndCurrentForms) {
  using R = TRelationProfesseurProfesseurGEP;
  const std::uint32_t annexe = Etablissement("Annexe", "0751234B");
  const std::uint32_t g = ProfGEP("0001"), gAnnexe = ProfGEP("0009", annexe);
  const std::uint32_t p1 = Professeur(), p2 = Professeur();
  // The creation order is deliberate for the expectations below: the annexe link of p1 first, then
  // the link of p2, then the principal link of p1. A walk in creation order and one in another
  // order then give different results.
  ASSERT_TRUE(R::Creer(base, p1, gAnnexe, "0009"));
  const std::uint32_t l1Annexe = Courant(GenreRelationProfesseurProfesseurGEP);
  ASSERT_TRUE(R::Creer(base, p2, g, "0001"));
  const std::uint32_t l2 = Courant(GenreRelationProfesseurProfesseurGEP);
  TypeRelationProfesseurProfesseurGEP modele;
  modele.Professeur = p1;
  modele.ProfesseurGEP = g;
  EcrireTexteCourt(&modele.NumeroIndividuGEP, 10, "0001");
  ASSERT_TRUE(R::CreerSurModele(base, modele));
  const std::uint32_t l1 = Courant(GenreRelationProfesseurProfesseurGEP);
  TNetGenre *profs = Table(GenreTableProfesseur), *profsGEP = Table(GenreProfesseurGEP),
            *liens = Table(GenreRelationProfesseurProfesseurGEP);
  // The current teacher set here serves both this search and the walk "of the current teacher"
  // further down.
  ASSERT_TRUE(profs->AllerA(p1));
  EXPECT_EQ(R::ProfesseurGEPDuProfesseurCourant(base, annexe), gAnnexe);
  ASSERT_TRUE(R::ChercherDeProfesseurDansEtablissement(base, p1, Principal()));
  EXPECT_EQ(Courant(GenreRelationProfesseurProfesseurGEP), l1);
  EXPECT_EQ(R::IndividuGEPCourante(base), "0001");
  EXPECT_FALSE(R::ChercherDeProfesseurDansEtablissement(base, p2, annexe));
  ASSERT_TRUE(R::ChercherDeProfesseurGEP(base, gAnnexe));
  EXPECT_EQ(Courant(GenreRelationProfesseurProfesseurGEP), l1Annexe);
  // The current GEP teacher set here has to hold through all the walks: one of them starts from
  // it, and each is checked to leave it in place.
  ASSERT_TRUE(profsGEP->AllerA(g));
  EXPECT_EQ(R::NombreRelationsDeProfesseurGEPCourant(base), 2u);

  using TVisites = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
  using TMarche = std::function<bool(const std::function<bool(std::uint32_t)> &)>;
  // The second number of each pair is the GEP teacher current during the visit. The first three
  // walks move only the link, so the annexe link is seen with g still current; the last also moves
  // to the link's own GEP teacher and gives gAnnexe. The walks of a teacher give the principal
  // link first although it was created last.
  for (const auto &[nom, marche, attendu] : std::vector<std::tuple<const char *, TMarche, TVisites>>{
           {"of a teacher", [&](auto &v) { return R::ParcourirDeProfesseur(base, p1, v); },
            {{l1, g}, {l1Annexe, g}}},
           {"of the current teacher", [&](auto &v) { return R::ParcourirDeProfesseurCourant(base, v); },
            {{l1, g}, {l1Annexe, g}}},
           {"of the current GEP teacher", [&](auto &v) { return R::ParcourirDeProfesseurGEPCourant(base, v); },
            {{l2, g}, {l1, g}}},
           {"GEP teachers of a teacher", [&](auto &v) { return R::ParcourirProfesseursGEPDeProfesseur(base, p1, v); },
            {{l1, g}, {l1Annexe, gAnnexe}}}}) {
    SCOPED_TRACE(nom);
    // The current link is parked on l2 before each walk. No walk ends on l2, so finding it current
    // afterwards shows that the walk put it back.
    ASSERT_TRUE(liens->AllerA(l2));
    TVisites vus;
    // A visitor returns false to go on and true to stop, and the walk returns whether it was
    // stopped. This one goes through everything, so the walk returns false.
    EXPECT_FALSE(marche([&](std::uint32_t n) {
      EXPECT_EQ(Courant(GenreRelationProfesseurProfesseurGEP), n);
      vus.emplace_back(n, Courant(GenreProfesseurGEP));
      return false;
    }));
    EXPECT_EQ(vus, attendu);
    EXPECT_EQ(Courant(GenreRelationProfesseurProfesseurGEP), l2);
    EXPECT_EQ(Courant(GenreProfesseurGEP), g);
  }
  // The list comes in creation order, the annexe link first, unlike the walk over the same
  // teacher's links.
  EXPECT_EQ(R::RelationsDeProfesseur(base, p1), (std::vector<std::uint32_t>{l1Annexe, l1}));
  // Deleting the GEP teacher without its links leaves l1Annexe naming nobody, the state
  // CouranteSansProfesseurGEP has to recognise.
  ASSERT_TRUE(TProfesseurGEP::Supprimer(base, gAnnexe, false));
  ASSERT_TRUE(liens->AllerA(l1Annexe));
  EXPECT_TRUE(R::CouranteSansProfesseurGEP(base));
  EXPECT_TRUE(R::SupprimerCourante(base));
  EXPECT_FALSE(liens->Existe(l1Annexe));
  // The visit makes each link current, which is what lets SupprimerCourante be used inside the
  // walk. Its true result also stops the walk, so one of the two links remains.
  EXPECT_TRUE(R::ParcourirDeProfesseurGEP(base, g, [&](std::uint32_t) { return R::SupprimerCourante(base); }));
  EXPECT_EQ(R::NombreRelationsDeProfesseurGEP(base, g), 1u) << "stopped after the first";
}

// Searches by ident and by name, homonyms, the walks by establishment (name
// order) and by discipline, the current GEP teacher's texts and changes, the
// array changes and deletions.
TEST_F(ProfesseursGEP, SearchesWalksAndCurrentForms) {
  using P = TProfesseurGEP;
  const std::uint32_t annexe = Etablissement("Annexe", "0751234B");
  const std::uint32_t martin = ProfGEP("0001"), durand = ProfGEP("0002", 0, "DURAND"), martin2 = ProfGEP("0003"),
                      ailleurs = ProfGEP("0004", annexe);
  // All four teachers are called Paul and three MARTIN, but the one of the annexe is left out,
  // hence 2.
  EXPECT_EQ(P::NombreHomonymes(base, Principal(), "MARTIN", "Paul"), 2u);
  EXPECT_EQ(P::NombreHomonymes(base, Principal(), "martin", "paul"), 0u) << "found case ignored, counted exactly";
  EXPECT_EQ(P::NombreHomonymes(base, annexe, "DURAND", "Paul"), 0u);
  ASSERT_TRUE(P::ChercherParNom(base, Principal(), "durand", "PAUL"));
  EXPECT_EQ(Courant(GenreProfesseurGEP), durand);
  // The teacher of the annexe becomes current. The texts below describe it, and the walk of the
  // principal establishment, which does not visit it, has to bring it back.
  ASSERT_TRUE(P::ChercherParIdent(base, P::GetIdent(base, ailleurs)));
  EXPECT_EQ(P::EtablissementCourantEnTexte(base), TEtablissement::GetNom(base, annexe));
  EXPECT_EQ(P::GetNumeroIndividuCourant(base), "0004");
  EXPECT_EQ(P::TypeRessourceCourantEnTexte(base), "epp");
  EXPECT_EQ(P::SexeCourantEnTexte(base), "0");
  EXPECT_TRUE(P::ModifierTraiteCourant(base, true));
  EXPECT_EQ(P::TraiteCourantEnTexte(base), MotBooleenDump(1));

  std::vector<std::uint32_t> vus;
  EXPECT_FALSE(P::ParcourirDEtablissement(base, Principal(), [&](std::uint32_t n) {
    EXPECT_EQ(Courant(GenreProfesseurGEP), n);
    vus.push_back(n);
    return false;
  }));
  // DURAND comes first although it was created second, and the two MARTIN Paul follow in the order
  // of their individual numbers, "0001" then "0003".
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{durand, martin, martin2}));
  EXPECT_EQ(Courant(GenreProfesseurGEP), ailleurs);
  EXPECT_EQ(P::DEtablissement(base, annexe), std::vector<std::uint32_t>{ailleurs});

  EXPECT_TRUE(P::ModifierTraiteTableau(base, {martin, durand}, true));
  TypeProfesseurGEP lu;
  ASSERT_TRUE(P::LireArticle(base, durand, lu));
  EXPECT_EQ(lu.Traite, 1);
  // The deletion returns true and so ends the walk at its first teacher, which in name order is
  // DURAND; the two MARTIN are left for the array deletion.
  ASSERT_TRUE(P::ParcourirDEtablissement(base, Principal(), [&](std::uint32_t) {
    return P::SupprimerCourant(base, true);
  }));
  EXPECT_FALSE(P::Existe(base, durand));
  EXPECT_TRUE(P::SupprimerTableau(base, {martin, martin2}, true));
  EXPECT_EQ(P::Nombre(base), 1u);
}

// Works on AHE kinds and on the hours teachers have of them. Durations are fractions of a day, so
// 2.0 / 24 is two hours. A kind's genre, 0 for the establishment and 1 for the academy, decides
// which of a teacher's totals its hours enter.
class HeuresAHE : public BaseReferencesGEP {
 protected:
  std::uint32_t Kind(std::string_view code, std::string_view libelle, std::uint8_t genre = 0) {
    TypeAHE a;
    EcrireTexteCourt(&a.Code, 4, code);
    EcrireTexteCourt(&a.Libelle, 10, libelle);
    a.Genre = genre;
    return Ajouter(GenreAHE, &a);
  }
  std::uint32_t Heures(std::uint32_t professeur, std::uint32_t ahe, double duree) {
    TypeRelationProfAHE h;
    h.Professeur = professeur;
    h.AHE = ahe;
    h.DureeAHE = duree;
    return Ajouter(GenreRelationProfAHE, &h);
  }
};

// (version, kinds read in the older layout): before 12.0.9.0 and from 13.0.0.0 to 13.0.2.0. The
// older layout's code has room for 3 characters: a length byte saying 4 reads 3.
TEST_F(HeuresAHE, TheKindsOlderLayoutByTwoRanges) {
  // The rows stand at the edges of both ranges. Since 12.0.9 is in the new layout and 13.0.0 in
  // the older one again, the choice cannot come down to a single "before this version" test.
  for (const auto& [majeur, release, ancienne] : std::vector<std::tuple<std::uint8_t, std::uint32_t, bool>>{
           {12, 8, true}, {12, 9, false}, {13, 0, true}, {13, 1, true}, {13, 2, false}}) {
    const TVersionLogiciel v = TVersionLogiciel::Nouvelle("ZOK", majeur, 0, release, 0);
    EXPECT_EQ(ClassePourEntete(GenreAHE, v), ancienne ? "TNetAHEAvant1302" : "TNetAHE")
        << int(majeur) << "." << release;
  }
  // A stored length beyond the room is refused by a conversion; a base of such a version
  // writes and reads the code held to 3.
  std::vector<std::uint8_t> reseau(TailleReseauAHE, 0);
  // Byte 4 of the stored record holds the length of the code and the characters start at byte 5. A
  // length of 4 exceeds the room for 3, so the conversion has to return false.
  reseau[4] = 4;
  std::memcpy(&reseau[5], "ARAX", 4);
  TypeAHE lu;
  EXPECT_FALSE(ConvertirVersMemoireDepuis(GenreAHE, GenreAHE.Anciennes[0], base, reseau.data(), &lu));
  // One version is taken from each range: release 8 gives 12.0.8 and release 1 gives 13.0.1.
  for (const std::uint32_t release : {8u, 1u}) {
    const std::uint8_t majeur = release == 8 ? 12 : 13;
    OuvrirEnVersion(majeur, 0, release);
    // Both ranges' reader is named after the bound its name shows.
    EXPECT_EQ(Table(GenreAHE)->NomLecteur(), "TNetAHEAvant1302") << int(majeur) << "." << release;
    (void)Kind("ARAX", "INDET");
    ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
    OuvrirEnVersion(majeur, 0, release);
    TResultat* r = base->LireFichiers(nullptr);
    ASSERT_EQ(r, nullptr) << TexteResultat(r);
    ASSERT_TRUE(TypeQo::LireArticle(Table(GenreAHE)->Curseur(),
                                    TypeQo::ArticleALaPosition(Table(GenreAHE)->Curseur(), 1, 0), &lu));
    // "ARAX" fits the 4 characters of the field in memory and loses its last one only by passing
    // through the files; the label comes back whole, so the shorter code does not shift what
    // follows it.
    EXPECT_EQ(LireTexteCourt(&lu.Code), "ARA");
    EXPECT_EQ(LireTexteCourt(&lu.Libelle), "INDET");
  }
}

// (version, stored count, hours read): hundredths of an hour before 11, minutes before 13.
TEST_F(HeuresAHE, TheHoursOlderCounts) {
  const std::uint32_t p = AjouterNombre(GenreTableProfesseur, 1);
  // Both rows stand for one hour and a half: 150 hundredths of an hour is 1.5 / 24 and 90 minutes
  // is 90 / 1440, each 0.0625 of a day. Reading either count in the other's unit would give a
  // different duration.
  for (const auto& [majeur, compte, jours] :
       std::vector<std::tuple<std::uint8_t, std::uint32_t, double>>{{10, 150, 1.5 / 24}, {12, 90, 90.0 / 1440}}) {
    SCOPED_TRACE(int(majeur));
    const TFormeAncienne* forme =
        FormePourEntete(GenreRelationProfAHE, TVersionLogiciel::Nouvelle("ZOK", majeur, 0, 0, 0));
    ASSERT_NE(forme, nullptr);
    const std::uint32_t ahe = Kind("A" + std::to_string(majeur), "L");
    std::vector<std::uint8_t> reseau(forme->TailleReseau, 0);
    // The stored record names the kind and the teacher by ident, not by number, so both are
    // translated before being put at bytes 4 and 8; the old count follows at byte 12.
    const std::uint32_t identAHE = TNetQo::IdentDeNumeroDe(Table(GenreAHE), ahe);
    const std::uint32_t identProf = TNetQo::IdentDeNumeroDe(Table(GenreTableProfesseur), p);
    std::memcpy(&reseau[4], &identAHE, 4);
    std::memcpy(&reseau[8], &identProf, 4);
    std::memcpy(&reseau[12], &compte, 4);
    TypeRelationProfAHE lu;
    ASSERT_TRUE(ConvertirVersMemoireDepuis(GenreRelationProfAHE, *forme, base, reseau.data(), &lu));
    EXPECT_DOUBLE_EQ(lu.DureeAHE, jours);
    // The old count is back to 0 once it has been turned into a duration, so the record in memory
    // carries the hours only once.
    EXPECT_EQ(lu.CompteAncien, 0u);
  }
  EXPECT_EQ(ClassePourEntete(GenreRelationProfAHE, TVersionLogiciel::Nouvelle("ZOK", 10, 0, 0, 0)),
            "TNetRelationProfAHEAvant11002");
}

// Keys, the empty teacher, the protections, the deletion of a kind and the totals per genre.
TEST_F(HeuresAHE, KindsAndHours) {
  // Two kinds share the code "ARE" and differ by label, which is allowed: the key is the code with
  // the label. The duplicate below is refused although its label is written "dech", so case does
  // not count.
  const std::uint32_t etab = Kind("ARE", "DECH"), aussi = Kind("ARE", "PONCT"), acad = Kind("ACA", "X", 1);
  TypeAHE doublon;
  EcrireTexteCourt(&doublon.Code, 4, "ARE");
  EcrireTexteCourt(&doublon.Libelle, 10, "dech");
  EXPECT_EQ(RefusProfesseurGEP([&](TResultatParCode** e) { return TAHE::CreerSurModele(base, doublon, e); }),
            (TTroisCodes{ModuleAHE, 37, etab}));
  // The empty teacher is added only if the base has none yet, a number of 0 meaning that it has
  // none.
  if (TAccesProfesseurs::NumeroVide(base) == 0) {
    TypeProfesseur videP;
    TAccesProfesseurs::InitialiserArticle(base, videP);
    (void)Ajouter(GenreTableProfesseur, &videP);
  }
  const std::uint32_t vide = TAccesProfesseurs::NumeroVide(base);
  ASSERT_NE(vide, 0u);
  const std::uint32_t p = AjouterNombre(GenreTableProfesseur, 1);
  // The third code is the number of the kind, not that of the empty teacher that causes the
  // refusal.
  EXPECT_EQ(RefusProfesseurGEP([&](TResultatParCode** e) { return TRelationProfAHE::Creer(base, vide, etab, 0.1, e); }),
            (TTroisCodes{ModuleRelationProfAHE, 78, etab}));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TRelationProfAHE::Creer(base, p, etab, 2.0 / 24, &r)) << Codes(r);
  const std::uint32_t h = Courant(GenreRelationProfAHE);
  // A teacher has one record of hours per kind: a second one is refused with the number of the
  // first, even with another duration.
  EXPECT_EQ(RefusProfesseurGEP([&](TResultatParCode** e) { return TRelationProfAHE::Creer(base, p, etab, 1, e); }),
            (TTroisCodes{ModuleRelationProfAHE, 37, h}));
  (void)Heures(p, aussi, 1.0 / 24);
  (void)Heures(p, acad, 5.0 / 24);
  // The two "ARE" kinds add up, 2 hours and 1 hour, and the 5 hours of the academy kind stay in
  // their own total.
  EXPECT_DOUBLE_EQ(TRelationProfAHE::DureeEtablissement(base, p), 3.0 / 24);
  EXPECT_DOUBLE_EQ(TRelationProfAHE::DureeAcademie(base, p), 5.0 / 24);
  EXPECT_EQ(TAHE::Protections(base, etab, 7), ProtectionAHEUtilisee);
  // Deleting a kind takes the hours of it; checking only takes nothing.
  ASSERT_TRUE(TAHE::Supprimer(base, etab, &r, 1)) << Codes(r);
  EXPECT_TRUE(Table(GenreRelationProfAHE)->Existe(h));
  ASSERT_TRUE(TAHE::Supprimer(base, etab, &r)) << Codes(r);
  EXPECT_FALSE(Table(GenreRelationProfAHE)->Existe(h));
  EXPECT_DOUBLE_EQ(TRelationProfAHE::DureeEtablissement(base, p), 1.0 / 24);
  // This kind still has an hour, but only the protection of GEP kinds is asked for, so the answer
  // is 0: the last argument limits which protections are looked at.
  EXPECT_EQ(TAHE::Protections(base, aussi, ProtectionAHEDepuisGEP), 0u);
  auto tableau = CreerPossede<TArrayOfNumero>();
  auto ordres = OrdresDesGenres(base, {&GenreAHE, &GenreRelationProfAHE}, 1, tableau.get());
  VerifierOrdresSansEcriture(base, Chemin(), ordres);
}

// The current teacher's hours and sums by the kinds' genre and origin, the
// walks over a teacher's hours and a kind's teachers, the current kind's texts
// and changes, and the academy kinds from GEP turned into establishment kinds.
TEST_F(HeuresAHE, CurrentTeacherAndCurrentKindForms) {
  // The four kinds cover each pairing of genre and origin. The helper does not set the origin, so
  // the two GEP kinds are marked afterwards, each made current in turn.
  const std::uint32_t gep = Kind("ARE", "INDET"), local = Kind("DEC", "DECH"), acad = Kind("ACA", "X", 1),
                      acadGEP = Kind("ARA", "INDET", 1);
  TypeAHE a;
  for (std::uint32_t n : {gep, acadGEP}) {
    ASSERT_TRUE(Table(GenreAHE)->AllerA(n));
    ASSERT_TRUE(TAHE::ModifierDepuisGEPCourante(base, true));
  }
  const std::uint32_t p = AjouterNombre(GenreTableProfesseur, 1), q = AjouterNombre(GenreTableProfesseur, 1);
  TypeRelationProfAHE modele;
  modele.Professeur = p;
  modele.AHE = acad;
  modele.DureeAHE = 4.0 / 24;
  ASSERT_TRUE(TRelationProfAHE::CreerSurModele(base, modele));
  const std::uint32_t hAcad = Courant(GenreRelationProfAHE);
  EXPECT_EQ(RefusProfesseurGEP([&](TResultatParCode **e) { return TRelationProfAHE::CreerSurModele(base, modele, e); }),
            (TTroisCodes{ModuleRelationProfAHE, 37, hAcad}));
  // The 8 hours of the other teacher share a kind with the first one's; they would show in the
  // sums below if these were not limited to the current teacher. The first teacher has 2 GEP hours
  // and 1 local one, 3 for the establishment, and 4 for the academy.
  const std::uint32_t hGep = Heures(p, gep, 2.0 / 24),
                      hLocal = Heures(p, local, 1.0 / 24), hq = Heures(q, gep, 8.0 / 24);
  TNetGenre *profs = Table(GenreTableProfesseur), *kinds = Table(GenreAHE), *heures = Table(GenreRelationProfAHE);
  ASSERT_TRUE(profs->AllerA(p));
  EXPECT_EQ(TRelationProfAHE::NombreDuProfesseurCourant(base), 3u);
  EXPECT_DOUBLE_EQ(TRelationProfAHE::DureeEtablissementDuProfesseurCourant(base), 3.0 / 24);
  EXPECT_DOUBLE_EQ(TRelationProfAHE::DureeEtablissementGEPDuProfesseurCourant(base), 2.0 / 24);
  EXPECT_DOUBLE_EQ(TRelationProfAHE::DureeEtablissementLocaleDuProfesseurCourant(base), 1.0 / 24);
  EXPECT_DOUBLE_EQ(TRelationProfAHE::DureeAcademieDuProfesseurCourant(base), 4.0 / 24);
  ASSERT_TRUE(TRelationProfAHE::ChercherDuProfesseurCourant(base, gep));
  EXPECT_EQ(Courant(GenreRelationProfAHE), hGep);
  EXPECT_FALSE(TRelationProfAHE::ChercherDuProfesseurCourant(base, acadGEP));
  // The link is made current again after the failed search, so the change does not depend on where
  // that search left the table.
  ASSERT_TRUE(heures->AllerA(hGep));
  EXPECT_TRUE(TRelationProfAHE::ModifierDureeCourante(base, 1.5 / 24));
  // The expected text comes from the duration formatter itself: the test holds the new duration
  // and the choice of hours and minutes, not the exact wording.
  EXPECT_EQ(TRelationProfAHE::DureeCouranteEnTexte(base), [] {
    std::string t;
    TOutilDuree::FormaterEnHeuresEtMinutes(TDuree(1.5 / 24), t);
    return t;
  }());

  std::vector<std::pair<std::uint32_t, std::uint32_t>> vus;
  ASSERT_TRUE(kinds->AllerA(local));
  EXPECT_FALSE(TRelationProfAHE::ParcourirAHEDeProfesseur(base, p, [&](std::uint32_t n) {
    vus.emplace_back(n, Courant(GenreAHE));
    return false;
  }));
  // The order follows neither the creation of the hours, where the academy ones came first, nor
  // the codes, where "ACA" would lead. The kind becomes current with each visit and is put back at
  // the end.
  EXPECT_EQ(vus, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{hGep, gep}, {hLocal, local}, {hAcad, acad}}));
  EXPECT_EQ(Courant(GenreAHE), local);
  vus.clear();
  ASSERT_TRUE(kinds->AllerA(gep));
  // The visitor stops on the last record, so the walk returns true; the current teacher has to be
  // put back on a stopped walk as well.
  EXPECT_TRUE(TRelationProfAHE::ParcourirProfesseursDAHECourante(base, [&](std::uint32_t n) {
    vus.emplace_back(n, Courant(GenreTableProfesseur));
    return n == hq;
  }));
  EXPECT_EQ(vus, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{hGep, p}, {hq, q}}));
  EXPECT_EQ(Courant(GenreTableProfesseur), p);

  // Each of the three kinds is protected, but not on the same ground: the local one has hours,
  // while the academy one from GEP has none and is held by its origin alone.
  for (const auto &[kind, code, indeterminee, genre, depuisGEP, protegee] :
       std::vector<std::tuple<std::uint32_t, std::string, bool, std::string, bool, bool>>{
           {gep, "ARE", true, "WinAHE/Etablissement", true, true},
           {local, "DEC", false, "WinAHE/Etablissement", false, true},
           {acadGEP, "ARA", true, "WinAHE/Academie", true, true}}) {
    SCOPED_TRACE(code);
    ASSERT_TRUE(kinds->AllerA(kind));
    EXPECT_EQ(TAHE::CodeCourante(base), code);
    EXPECT_EQ(TAHE::EstIndetermineeCourante(base), indeterminee);
    std::string traduit;
    TraduireCle(genre.c_str(), traduit);
    EXPECT_EQ(TAHE::GenreCouranteEnTexte(base), traduit);
    EXPECT_EQ(TAHE::DepuisGEPCouranteEnTexte(base), MotBooleenDump(depuisGEP ? 1 : 0));
    EXPECT_EQ(TAHE::CouranteProtegee(base), protegee);
  }
  ASSERT_TRUE(TAHE::ChercherParCodeEtLibelle(base, "are", "indet"));
  EXPECT_EQ(Courant(GenreAHE), gep);
  // The label has room for 10 characters, so the 11 of "INDETERMINE" lose the last. The kind then
  // stops counting as indeterminate although its label still begins with "INDET": the whole label
  // is compared, not its beginning.
  EXPECT_TRUE(TAHE::ModifierLibelleCourante(base, "INDETERMINE"));
  EXPECT_EQ(TAHE::LibelleCourante(base), "INDETERMIN");
  EXPECT_FALSE(TAHE::EstIndetermineeCourante(base));
  ASSERT_TRUE(TAHE::ChercherParIdent(base, TAHE::GetIdent(base, acadGEP)));
  EXPECT_EQ(Courant(GenreAHE), acadGEP);

  ASSERT_TRUE(TAHE::PasserAcademieGEPEnEtablissement(base));
  ASSERT_TRUE(TAHE::LireArticle(base, acadGEP, a));
  EXPECT_EQ(a.Genre, 0);
  ASSERT_TRUE(TAHE::LireArticle(base, acad, a));
  EXPECT_EQ(a.Genre, 1) << "a local academy kind stays";
  ASSERT_TRUE(heures->AllerA(hLocal));
  EXPECT_TRUE(TRelationProfAHE::SupprimerCourante(base));
  // The array may mix teachers: these hours belong to p and to q. With the local ones already
  // gone, p keeps only those of the GEP kind.
  EXPECT_TRUE(TRelationProfAHE::SupprimerTableau(base, {hAcad, hq}));
  EXPECT_EQ(TRelationProfAHE::DeProfesseur(base, p), std::vector<std::uint32_t>{hGep});
}

}  // namespace brevanor::test
