// GEP services, GEP modalities and the links of courses to GEP services: the creation's checks
// in their order, the keys, the checks that correct or delete, the older layouts, the walk of a
// division's services, the deletions and what they take, and the teacher precision a deleted
// link clears.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "model/OutilsChaqueOrdre.h"
#include "model/OutilsReferencesGEP.h"
#include "model/OutilsRelations.h"
#include "model/administration/MatieresGEP.h"
#include "model/administration/ModalitesGEP.h"
#include "model/administration/RelationsCoursServicesGEP.h"
#include "model/administration/ServicesGEP.h"
#include "model/reference/classparts/GroupesGEP.h"

namespace brevanor::test {

namespace {
// The refusal of a procedure run on a result variable of its own.
TTroisCodes RefusServiceGEP(const std::function<bool(TResultatParCode**)>& procedure) {
  // Starts null and is filled by the procedure. The codes are copied out before the result is
  // released, so the returned value does not depend on freed memory.
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(procedure(&r));
  const TTroisCodes c = Codes(r);
  Liberer(r);
  return c;
}
}  // namespace

// Fixture with one subject, one modality and one division already in the base. Tests take a record
// from Modele, change a field or two, then either create it through the checked
// TServiceGEP::CreerSurModele or store it directly with Service.
class ServicesGEP : public BaseReferencesGEP {
 protected:
  void SetUp() override {
    // The base fixture must run first, because References adds records to the base it opens.
    BaseReferencesGEP::SetUp();
    References();
  }
  // The GEP subject, modality and division the services name.
  void References() {
    // Kept apart from SetUp so that a test which opens another base can call it again; the numbers
    // kept in matiere, modalite and division hold only for the base they were added to.
    TypeMatiereGEP m = TMatiereGEP::InitialiserArticle(base);
    EcrireTexteCourt(&m.Code, LargeurCodeMatiereGEP, "MATH");
    matiere = Ajouter(GenreMatiereGEP, &m);
    modalite = ModaliteGEP("CG");
    division = Division("2NDE1");
  }
  std::uint32_t ModaliteGEP(std::string_view code) {
    TypeModaliteGEP m;
    EcrireTexteCourt(&m.Code, LargeurCodeModaliteGEP, code);
    // The flag is set so that a file layout that does not keep it can be told from one that does:
    // read back as 0 it was lost, read back as 1 it was kept.
    m.CoEns = 1;
    return Ajouter(GenreModaliteGEP, &m);
  }
  std::uint32_t GroupeGEP(std::string_view nom) {
    TypeGroupeGEP g;
    InitialiserGroupeGEP(base, g);
    EcrireTexteCourt(&g.Nom, LongueurNomGroupeGEP, nom);
    return Ajouter(GenreGroupeGEP, &g);
  }
  // Builds a record without storing it. TypeGroupe is left as InitialiserArticle sets it, so
  // GroupeOuDivision is read as a division; a test that wants a group service must change both
  // fields together. Two models that differ only by matricule share the same key, hence the
  // election parameter.
  TypeServiceGEP Modele(std::string_view matricule, std::uint8_t election = 2) const {
    TypeServiceGEP s = TServiceGEP::InitialiserArticle(base);
    s.MatiereGEP = matiere;
    s.ModaliteGEP = modalite;
    s.GroupeOuDivision = division;
    s.ModaliteDElection = election;
    EcrireTexteCourt(&s.Matricule, LargeurMatriculeServiceGEP, matricule);
    return s;
  }
  // Adds the record without going through CreerSurModele, which lets a test store a service with
  // references that lead nowhere, as TheChecksCorrectOrDelete does.
  std::uint32_t Service(const TypeServiceGEP& s) { return Ajouter(GenreServiceGEP, &s); }
  std::uint32_t matiere = 0, modalite = 0, division = 0;
};

// Each reference missing in turn gives its code with its number, in the order of the checks;
// teacher and discipline 0 are valid; the keys give 37.
TEST_F(ServicesGEP, ACreationChecksItsReferencesInOrder) {
  using M = std::function<void(TypeServiceGEP&)>;
  // A case that breaks two references shows which is checked first. With modality 77 and subject
  // 78 both missing, the refusal is 81 with 77, so the modality comes before the subject. In the
  // same way the teacher precedes the discipline, the discipline the establishment, and the
  // establishment the division. The numbers 77 to 82 must not belong to records of the base.
  for (const auto& [nom, changer, refus] : std::vector<std::tuple<const char*, M, TTroisCodes>>{
           {"modality and subject",
            [](TypeServiceGEP& s) { s.ModaliteGEP = 77, s.MatiereGEP = 78; },
            {ModuleServiceGEP, 81, 77}},
           {"subject", [](TypeServiceGEP& s) { s.MatiereGEP = 78; }, {ModuleServiceGEP, 80, 78}},
           {"teacher",
            [](TypeServiceGEP& s) { s.ProfesseurGEP = 79, s.DisciplineGEP = 80; },
            {ModuleServiceGEP, 82, 79}},
           {"discipline",
            [](TypeServiceGEP& s) { s.DisciplineGEP = 80, s.Etablissement = 81; },
            {ModuleServiceGEP, 84, 80}},
           {"establishment",
            [](TypeServiceGEP& s) { s.Etablissement = 81, s.GroupeOuDivision = 82; },
            {ModuleServiceGEP, 85, 81}},
           {"division", [](TypeServiceGEP& s) { s.GroupeOuDivision = 82; }, {ModuleServiceGEP, 83, 82}},
           {"group", [](TypeServiceGEP& s) { s.TypeGroupe = 1; }, {ModuleServiceGEP, 83, 0}}}) {
    SCOPED_TRACE(nom);
    // A fresh model for each case, so that the broken references of one case do not carry over to
    // the next.
    TypeServiceGEP s = Modele("00001");
    changer(s);
    // Zero is no valid group: the refusal is 83 with number 0, whereas a teacher or discipline
    // left at zero is accepted.
    if (std::string(nom) == "group") s.GroupeOuDivision = 0;
    EXPECT_EQ(RefusServiceGEP([&](TResultatParCode** e) { return TServiceGEP::CreerSurModele(base, s, e); }), refus);
  }
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TServiceGEP::CreerSurModele(base, Modele("00001"), &r)) << Codes(r);
  // Creation leaves the new service current, which is how its number is obtained. It must be read
  // now, before the next creation moves the table.
  const std::uint32_t premier = Courant(GenreServiceGEP);
  // Another election mode is another service; the same matricule, or the same key, is not.
  ASSERT_TRUE(TServiceGEP::CreerSurModele(base, Modele("00002", 3), &r)) << Codes(r);
  // Election mode 4 makes the key new, so only the matricule 00001 collides. The refusal carries
  // the number of the service that already holds it.
  EXPECT_EQ(
      RefusServiceGEP([&](TResultatParCode** e) { return TServiceGEP::CreerSurModele(base, Modele("00001", 4), e); }),
      (TTroisCodes{ModuleServiceGEP, 37, premier}));
  // The reverse case: matricule 00009 is free, but the default election mode 2 gives the same key
  // as the first service.
  EXPECT_EQ(
      RefusServiceGEP([&](TResultatParCode** e) { return TServiceGEP::CreerSurModele(base, Modele("00009"), e); }),
      (TTroisCodes{ModuleServiceGEP, 37, premier}));
  // A group service names a GEP group through the same field.
  TypeServiceGEP g = Modele("00003");
  // This changes the table in which GroupeOuDivision is looked up. The service keeps the subject,
  // modality and election mode of the first one and is still accepted, since it names a group and
  // not the division.
  g.TypeGroupe = 1;
  g.GroupeOuDivision = GroupeGEP("G1");
  ASSERT_TRUE(TServiceGEP::CreerSurModele(base, g, &r)) << Codes(r);
  EXPECT_EQ(TServiceGEP::DeGroupeGEP(base, g.GroupeOuDivision), std::vector<std::uint32_t>{Courant(GenreServiceGEP)});
  // Services 00001 and 00002 only; the group service just created is not counted under the
  // division.
  EXPECT_EQ(TServiceGEP::DeDivisionGEP(base, division).size(), 2u);
  // Changing the subject to a missing one is refused with 11, not with the 80 that a creation
  // gives for the same fault.
  EXPECT_EQ(
      RefusServiceGEP([&](TResultatParCode** e) { return TServiceGEP::ModifierMatiereGEP(base, premier, 999, e); }),
      (TTroisCodes{ModuleServiceGEP, 11, 999}));
}

// A teacher or discipline that went is cleared, a missing division or group deletes the
// service, a missing establishment becomes the main one.
TEST_F(ServicesGEP, TheChecksCorrectOrDelete) {
  TypeServiceGEP s = Modele("00001");
  // Numbers 55, 56 and, below, group 57 name no record; the fixture creates no teacher, discipline
  // or group.
  s.ProfesseurGEP = 55;
  s.DisciplineGEP = 56;
  const std::uint32_t corrige = Service(s);
  TypeServiceGEP g = Modele("00002");
  g.TypeGroupe = 1;
  g.GroupeOuDivision = 57;
  const std::uint32_t sansGroupe = Service(g);
  // With false the check only reports. The bad records have to survive this pass, since the next
  // one is expected to act on them.
  std::string texte = VerifierTable(Table(GenreServiceGEP), false);
  for (const char* attendu :
       {"NumeroProfesseur incorrect pour le ServiceGEP ", "NumeroDiscipline incorrect pour le ServiceGEP ",
        "NumeroGroupe incorrect pour le ServiceGEP "})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  // With true the same check acts: the service without its group is deleted, while the one with a
  // lost teacher and discipline is kept with both set to zero.
  texte = VerifierTable(Table(GenreServiceGEP), true);
  EXPECT_NE(texte.find("Suppression du ServiceGEP"), std::string::npos) << texte;
  EXPECT_FALSE(TServiceGEP::Existe(base, sansGroupe));
  TypeServiceGEP lu;
  ASSERT_TRUE(TServiceGEP::LireArticle(base, corrige, lu));
  EXPECT_EQ(lu.ProfesseurGEP, 0u);
  EXPECT_EQ(lu.DisciplineGEP, 0u);
  // A further pass finds nothing to report, so one correcting pass is enough to leave the table
  // consistent.
  EXPECT_EQ(VerifierTable(Table(GenreServiceGEP), false), "");
}

// Before 11.0 a service has no establishment (the main one then); before 11.0.1 a GEP modality
// has no co-teaching flag (false then).
TEST_F(ServicesGEP, OlderLayouts) {
  // Each row gives a version and whether the establishment and the co-teaching flag survive a
  // write and a read. 11.0.0 lies between the two thresholds: it keeps the establishment but loses
  // the flag.
  for (const auto& [majeur, mineur, release, etablissementLu, coEnsLu] :
       std::vector<std::tuple<int, int, int, bool, bool>>{
           {10, 5, 0, false, false}, {11, 0, 0, true, false}, {11, 0, 1, true, true}}) {
    SCOPED_TRACE(Formater("%d.%d.%d", {majeur, mineur, release}));
    OuvrirEnVersion(majeur, mineur, release);
    (void)Etablissement("BREVANOR", "", 0);
    (void)Contrat("");
    // The service is given the second establishment, not the main one. Only this one has a number,
    // so an empty number after reading shows that the service fell back to the main establishment.
    const std::uint32_t annexe = Etablissement("Annexe", "0751234B");
    // The references are created again in the newly opened base; Modele would otherwise use
    // numbers from the previous one.
    References();
    TypeServiceGEP s = Modele("00001");
    s.Etablissement = annexe;
    (void)Service(s);
    // A null result means success, for the writing here and for the reading below.
    ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
    // Opening again before reading makes the values checked below come from the files and not from
    // the records still in memory.
    OuvrirEnVersion(majeur, mineur, release);
    TResultat* r = base->LireFichiers(nullptr);
    ASSERT_EQ(r, nullptr) << TexteResultat(r);
    ASSERT_EQ(TServiceGEP::Nombre(base), 1u);
    TypeServiceGEP lu;
    // The service is fetched by its position, which is enough because the table was just shown to
    // hold a single one.
    ASSERT_TRUE(
        TServiceGEP::LireArticle(base, TypeQo::ArticleALaPosition(Table(GenreServiceGEP)->Curseur(), 1, 0), lu));
    EXPECT_EQ(TEtablissement::GetNumeroRNE(base, lu.Etablissement), etablissementLu ? "0751234B" : "");
    TypeModaliteGEP m;
    ASSERT_TRUE(TModaliteGEP::LireArticle(base, lu.ModaliteGEP, m));
    EXPECT_EQ(LireTexteCourt(&m.Code), "CG");
    // ModaliteGEP wrote 1 in each version, so a zero here comes from the layout. The code, in
    // contrast, is read back in all three.
    EXPECT_EQ(m.CoEns != 0, coEnsLu);
  }
}

// The division's own services of the subject and mode, then those of the GEP groups of its
// parts; a true answer stops the walk and the positions stay.
TEST_F(ServicesGEP, TheServicesOfASubjectInADivision) {
  // The group service is reached in steps: the division is linked to this part, the group LV1 is
  // linked to the same part, and the service names the group. Without either link the walk would
  // find only the division's own service.
  const std::uint32_t partie = Division("2NDE1-G1", true);
  (void)Lien(false, division, partie);
  const std::uint32_t groupe = GroupeGEP("LV1");
  (void)Lien(true, groupe, partie);
  const std::uint32_t propre = Service(Modele("00001"));
  (void)Service(Modele("00002", 3));  // another mode
  // Same subject and election mode 2 as the first service, so only the way it is attached, by a
  // group, sets it apart.
  TypeServiceGEP g = Modele("00003");
  g.TypeGroupe = 1;
  g.GroupeOuDivision = groupe;
  const std::uint32_t duGroupe = Service(g);
  std::vector<std::uint32_t> vus;
  // Gives the table a known position, compared again after both walks.
  ASSERT_TRUE(Table(GenreServiceGEP)->AllerA(propre));
  // A visitor that answers false lets the walk go on, and a walk that reaches its end returns
  // false itself.
  EXPECT_FALSE(TServiceGEP::ParcourirDeMatiereEtDivision(base, matiere, 2, division, [&](std::uint32_t n) {
    vus.push_back(n);
    return false;
  }));
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{propre, duGroupe}));
  EXPECT_TRUE(
      TServiceGEP::ParcourirDeMatiereEtDivision(base, matiere, 2, division, [](std::uint32_t) { return true; }));
  // Holds after a walk that ran to its end and after one stopped at its first service.
  EXPECT_EQ(Courant(GenreServiceGEP), propre);
}

// A GEP modality's deletion deletes its services; checking only deletes nothing; every order of
// these kinds in check-only mode leaves the base file as it was.
TEST_F(ServicesGEP, AGEPModalityTakesItsServices) {
  const std::uint32_t s = Service(Modele("00001"));
  auto tableau = CreerPossede<TArrayOfNumero>();
  // The orders receive only a raw pointer to the array, so tableau must stay alive until they have
  // been run.
  auto ordres = OrdresDesGenres(base, {&GenreModaliteGEP, &GenreServiceGEP}, 1, tableau.get());
  VerifierOrdresSansEcriture(base, Chemin(), ordres);
  TResultatParCode* r = nullptr;
  // The last argument 1 asks for the checks only: the call succeeds, yet the modality and its
  // service remain. Left out, as in the next call, the deletion is carried out.
  ASSERT_TRUE(TModaliteGEP::Supprimer(base, modalite, &r, 1)) << Codes(r);
  EXPECT_TRUE(TServiceGEP::Existe(base, s));
  ASSERT_TRUE(TModaliteGEP::Supprimer(base, modalite, &r)) << Codes(r);
  EXPECT_FALSE(TServiceGEP::Existe(base, s));
  ASSERT_TRUE(TModaliteGEP::Creer(base, "AB", &r)) << Codes(r);
  // Codes that differ only by case count as the same: "ab" is refused with 37 and the number of
  // "AB".
  EXPECT_EQ(RefusServiceGEP([&](TResultatParCode** e) { return TModaliteGEP::Creer(base, "ab", e); }),
            (TTroisCodes{ModuleModaliteGEP, 37, TModaliteGEP::NumeroDeCode(base, "AB")}));
}


// The searches leave the service found current; the walks go in their index's
// order and keep the position; the current-service forms read and change the
// service the table stands on.
TEST_F(ServicesGEP, SearchesWalksAndCurrentForms) {
  const std::uint32_t groupe = GroupeGEP("LV1");
  TypeServiceGEP g = Modele("00003");
  g.TypeGroupe = 1;
  g.GroupeOuDivision = groupe;
  EcrireTexteCourt(&g.NumeroAgent, LargeurNumeroAgentServiceGEP, "A42");
  // The group service, with the highest matricule, is added first on purpose for the checks below:
  // order of creation and order of matricule then give different lists.
  const std::uint32_t duGroupe = Service(g), propre = Service(Modele("00001")), autre = Service(Modele("00002", 3));
  const std::uint32_t etablissement = TEtablissement::NumeroPrincipal(base);
  const auto courant = [&] { return Courant(GenreServiceGEP); };
  // The text searched is longer than the stored matricule 00003 and still finds it.
  ASSERT_TRUE(TServiceGEP::ChercherParMatricule(base, etablissement, "00003xx"));
  EXPECT_EQ(courant(), duGroupe);
  // Reads the service the search above left current, so no other search may come between them.
  EXPECT_EQ(TServiceGEP::GetNumeroAgentCourant(base), "A42");
  ASSERT_TRUE(TServiceGEP::Chercher(base, etablissement, 0, 0, 3, modalite, matiere, division));
  EXPECT_EQ(courant(), autre);
  // One argument goes from 0 to 1 and the rest is as in the search above, which is enough for
  // nothing to be found.
  EXPECT_FALSE(TServiceGEP::Chercher(base, etablissement, 0, 1, 3, modalite, matiere, division));
  ASSERT_TRUE(TServiceGEP::ChercherParIdent(base, TServiceGEP::GetIdent(base, propre)));
  EXPECT_EQ(courant(), propre);

  using TMarche = std::function<bool(const std::function<bool(std::uint32_t)> &)>;
  // The subject and establishment walks give 00001, 00002, 00003, the order of matricules, while
  // the modality walk starts with the group service, which was created first. The division walk
  // leaves out the group service, unlike ParcourirDeMatiereEtDivision.
  for (const auto &[nom, marche, attendu] : std::vector<std::tuple<const char *, TMarche, std::vector<std::uint32_t>>>{
           {"subject", [&](auto &v) { return TServiceGEP::ParcourirDeMatiereGEP(base, matiere, v); },
            {propre, autre, duGroupe}},
           {"establishment", [&](auto &v) { return TServiceGEP::ParcourirDEtablissement(base, etablissement, v); },
            {propre, autre, duGroupe}},
           {"group", [&](auto &v) { return TServiceGEP::ParcourirDeGroupeGEP(base, groupe, v); }, {duGroupe}},
           {"division", [&](auto &v) { return TServiceGEP::ParcourirDeDivisionGEP(base, division, v); },
            {propre, autre}},
           {"modality", [&](auto &v) { return TServiceGEP::ParcourirDeModaliteGEP(base, modalite, v); },
            {duGroupe, propre, autre}}}) {
    SCOPED_TRACE(nom);
    // Each walk starts from the same known position, so the check at the end of the turn does not
    // depend on the walk before it.
    ASSERT_TRUE(Table(GenreServiceGEP)->AllerA(propre));
    std::vector<std::uint32_t> vus;
    EXPECT_FALSE(marche([&](std::uint32_t n) {
      // During the walk the table stands on the service being visited, so a visitor may use the
      // current-service forms.
      EXPECT_EQ(courant(), n);
      vus.push_back(n);
      return false;
    }));
    EXPECT_EQ(vus, attendu);
    EXPECT_EQ(courant(), propre);
  }

  // Acts on propre, which the last turn of the loop left current.
  EXPECT_TRUE(TServiceGEP::ModifierTraiteCourant(base, true));
  TypeServiceGEP lu;
  ASSERT_TRUE(TServiceGEP::LireArticle(base, propre, lu));
  EXPECT_EQ(lu.Traite, 1);
  TResultatParCode *r = nullptr;
  EXPECT_FALSE(TServiceGEP::ModifierProfesseurGEPCourant(base, 999, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleServiceGEP, 11, 999}));
  Liberer(r);
  TypeMatiereGEP m = TMatiereGEP::InitialiserArticle(base);
  EcrireTexteCourt(&m.Code, LargeurCodeMatiereGEP, "FRAN");
  // The subject made by the fixture has no matricule set; this one is given its own so that the
  // two differ.
  EcrireTexteCourt(&m.Matricule, LargeurMatriculeMatiereGEP, "2");
  const std::uint32_t francais = Ajouter(GenreMatiereGEP, &m);
  EXPECT_TRUE(TServiceGEP::ModifierMatiereGEPTableau(base, {propre, duGroupe}, francais));
  // The list follows the order of creation here, not the order in which the numbers were passed
  // above.
  EXPECT_EQ(TServiceGEP::DeMatiereGEP(base, francais), (std::vector<std::uint32_t>{duGroupe, propre}));
  // The visitor deletes the service it stands on and returns the success of that deletion. That
  // true stops the walk after one service, so two of the three remain.
  EXPECT_TRUE(TServiceGEP::ParcourirDEtablissement(base, etablissement,
                                                   [&](std::uint32_t) { return TServiceGEP::SupprimerCourant(base); }));
  EXPECT_EQ(TServiceGEP::Nombre(base), 2u);
}
// Fixture for links between courses and services. It prepares two services of the same subject and
// modality, one for the group LV1-ESP and one for a division, because only the first can give a
// course a group name.
class LiensCoursServicesGEP : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    // The kind is declared before the base is set up, and only if its name is not yet known, since
    // an earlier test of the same run may have registered it.
    for (const TGenreTable* g : {&GenreRenvoiDivisionEssai})
      if (GenreParNom(g->Nom) == nullptr) {
        ASSERT_TRUE(EnregistrerGenre(*g)) << DefautDeclaration(*g);
      }
    BaseRelationsEssai::SetUp();
    base->InitialiserTables();
    TypeMatiereGEP m = TMatiereGEP::InitialiserArticle(base);
    TypeModaliteGEP modalite;
    TypeGroupeGEP g;
    InitialiserGroupeGEP(base, g);
    EcrireTexteCourt(&g.Nom, LongueurNomGroupeGEP, "LV1-ESP");
    TypeDivisionGEP d = TDivisionGEP::InitialiserArticle(base);
    TypeServiceGEP s = TServiceGEP::InitialiserArticle(base);
    s.MatiereGEP = Ajouter(GenreMatiereGEP, &m);
    s.ModaliteGEP = Ajouter(GenreModaliteGEP, &modalite);
    // One record serves for both services. TypeGroupe and GroupeOuDivision have to change
    // together, otherwise the number of a division would be looked up among the groups.
    s.TypeGroupe = 1;
    s.GroupeOuDivision = Ajouter(GenreGroupeGEP, &g);
    serviceGroupe = Ajouter(GenreServiceGEP, &s);
    s.TypeGroupe = 0;
    s.GroupeOuDivision = Ajouter(GenreDivisionGEP, &d);
    EcrireTexteCourt(&s.Matricule, LargeurMatriculeServiceGEP, "2");  // matricules are unique
    serviceDivision = Ajouter(GenreServiceGEP, &s);
  }
  // Creates the link through the checked path and returns the number of the link left current. A
  // refusal fails the test without stopping it, and the number returned is then not that of a new
  // link.
  std::uint32_t Lien(std::uint32_t cours, std::uint32_t service) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(TRelationCoursServiceGEP::Creer(base, cours, service, &r)) << Codes(r);
    Liberer(r);
    return TypeQo::ArticleCourant(TRelationCoursServiceGEP::Table(base)->Curseur());
  }
  std::uint32_t serviceGroupe = 0, serviceDivision = 0;
};

// (case, precision cleared): the only teacher's precision carrying the group's name goes; two
// teachers, a child course, a division service, another text or checking only keep it.
TEST_F(LiensCoursServicesGEP, DeletingALinkClearsTheGroupPrecision) {
  for (const auto& [cas, efface] : std::vector<std::tuple<std::string, bool>>{{"seul", true},
                                                                              {"deux", false},
                                                                              {"fils", false},
                                                                              {"division", false},
                                                                              {"texte", false},
                                                                              {"controle", false}}) {
    SCOPED_TRACE(cas);
    // Each case has its own course, so the links made by the other cases are not duplicates of
    // this one.
    std::uint32_t cours = CreerCours(Modele());
    if (cas == "fils") cours = CreerFils(cours, 6);
    // The precision has to equal the group's name in full: in the case "texte" it is "LV1", only
    // the start of "LV1-ESP", and it is kept.
    const std::uint32_t relation =
        AjouterRelation(cours, GenreProfesseur, AjouterRessource(GenreProfesseur),
                        TypeDomaineHebdomadaire::AnneeEntiere(), cas == "texte" ? "LV1" : "LV1-ESP");
    // The second teacher has no precision, but its presence is enough to keep the first one's.
    if (cas == "deux") (void)AjouterRelation(cours, GenreProfesseur, AjouterRessource(GenreProfesseur));
    const std::uint32_t lien = Lien(cours, cas == "division" ? serviceDivision : serviceGroupe);
    // A division service gives no group name, so in the case "division" there is nothing for the
    // precision to match and it stays.
    EXPECT_EQ(TRelationCoursServiceGEP::NomGroupeGEPDeCours(base, cours), cas == "division" ? "" : "LV1-ESP");
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(TRelationCoursServiceGEP::Supprimer(base, lien, &r, cas == "controle" ? 1 : 0)) << Codes(r);
    EXPECT_EQ(TRelationCoursServiceGEP::Table(base)->Existe(lien), cas == "controle");
    // Read again after the deletion, since the clearing is done on the stored relation. For
    // "seul", "LV1-ESP" becomes empty; for "controle" both link and precision are unchanged.
    const TypeRelationCoursRessource lue = Relation(relation);
    EXPECT_EQ(LireTexteCourt(&lue.NomGroupe).empty(), efface);
  }
}

// The same link twice 37; a service's deletion takes its links first, checking only nothing;
// a course's deletion takes its links too.
TEST_F(LiensCoursServicesGEP, DeletionsTakeTheLinks) {
  const std::uint32_t cours = CreerCours(Modele()), autre = CreerCours(Modele(8));
  const std::uint32_t lien = Lien(cours, serviceGroupe);
  (void)Lien(cours, serviceDivision);
  const std::uint32_t lienAutre = Lien(autre, serviceGroupe);
  // The refusal gives the number of the existing link, and a missing service below gives 45 with
  // the number asked for.
  EXPECT_EQ(RefusServiceGEP(
                [&](TResultatParCode** e) { return TRelationCoursServiceGEP::Creer(base, cours, serviceGroupe, e); }),
            (TTroisCodes{ModuleRelationCoursServiceGEP, 37, lien}));
  EXPECT_EQ(RefusServiceGEP([&](TResultatParCode** e) { return TRelationCoursServiceGEP::Creer(base, cours, 999, e); }),
            (TTroisCodes{ModuleRelationCoursServiceGEP, 45, 999}));
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TServiceGEP::Supprimer(base, serviceGroupe, &r, 1)) << Codes(r);
  // Both links of the service, one from each course, are still there after the checks alone.
  EXPECT_EQ(TRelationCoursServiceGEP::RelationsDeServiceGEP(base, serviceGroupe).size(), 2u);
  ASSERT_TRUE(TServiceGEP::Supprimer(base, serviceGroupe, &r)) << Codes(r);
  EXPECT_FALSE(TServiceGEP::Existe(base, serviceGroupe));
  EXPECT_FALSE(TRelationCoursServiceGEP::Table(base)->Existe(lien));
  EXPECT_FALSE(TRelationCoursServiceGEP::Table(base)->Existe(lienAutre));
  // Only the link to the division service is left: the course loses the link to the deleted
  // service and no other.
  EXPECT_EQ(TRelationCoursServiceGEP::RelationsDeCours(base, cours).size(), 1u);
  // A link whose course went is deleted by the check.
  ASSERT_TRUE(TableCours()->AllerA(cours));
  // The record is removed at table level, which leaves its link behind. The check that follows
  // therefore has a link without a course to delete.
  ASSERT_EQ(TableCours()->SupprimerArticleCourant(), nullptr);
  (void)VerifierTableGenre(TRelationCoursServiceGEP::Table(base), true);
  EXPECT_TRUE(TRelationCoursServiceGEP::RelationsDeServiceGEP(base, serviceDivision).empty());
  // Every order of the links in check-only mode leaves the base file as it was.
  (void)Lien(autre, serviceDivision);
  auto tableau = CreerPossede<TArrayOfNumero>();
  // The link just created is the only one left in the table; without it the orders would have no
  // record to work on.
  auto ordres = OrdresDesGenres(base, {&GenreRelationCoursServiceGEP}, 1, tableau.get());
  VerifierOrdresSansEcriture(base, Chemin(), ordres);
}

// The walks of a course's links and of a service's links position the other
// table on each link's other end and keep both positions.
TEST_F(LiensCoursServicesGEP, WalksPositionTheOtherEnd) {
  const std::uint32_t c1 = CreerCours(Modele()), c2 = CreerCours(Modele());
  const std::uint32_t l1g = Lien(c1, serviceGroupe), l1d = Lien(c1, serviceDivision);
  TypeRelationCoursServiceGEP modele;
  modele.Cours = c2;
  modele.ServiceGEP = serviceGroupe;
  // Creation from a model is called here without a result variable; the new link is left current,
  // as with Creer.
  ASSERT_TRUE(TRelationCoursServiceGEP::CreerSurModele(base, modele));
  const std::uint32_t l2g = TypeQo::ArticleCourant(TRelationCoursServiceGEP::Table(base)->Curseur());
  TNetGenre *liens = TRelationCoursServiceGEP::Table(base), *services = TServiceGEP::Table(base),
            *cours = TableDuGenre(base, "COURS");
  const auto courant = [](TNetGenre *t) { return TypeQo::ArticleCourant(t->Curseur()); };
  // The three tables are placed on known records, compared again once both walks are over.
  ASSERT_TRUE(services->AllerA(serviceDivision));
  ASSERT_TRUE(cours->AllerA(c2));
  ASSERT_TRUE(liens->AllerA(l2g));
  std::vector<std::pair<std::uint32_t, std::uint32_t>> vus;
  // The visitor receives the number of the link, not of the service; the service is read from the
  // position the walk gives to the services table.
  EXPECT_FALSE(TRelationCoursServiceGEP::ParcourirServicesGEPDeCours(base, c1, [&](std::uint32_t n) {
    EXPECT_EQ(courant(liens), n);
    vus.emplace_back(n, courant(services));
    return false;
  }));
  EXPECT_EQ(vus, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{l1g, serviceGroupe}, {l1d, serviceDivision}}));
  vus.clear();
  EXPECT_TRUE(TRelationCoursServiceGEP::ParcourirCoursDeServiceGEP(base, serviceGroupe, [&](std::uint32_t n) {
    vus.emplace_back(n, courant(cours));
    // Answers true on the second and last link, so the walk returns true although it has visited
    // both.
    return n == l2g;
  }));
  EXPECT_EQ(vus, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{l1g, c1}, {l2g, c2}}));
  EXPECT_EQ(courant(liens), l2g);
  EXPECT_EQ(courant(services), serviceDivision);
  EXPECT_EQ(courant(cours), c2);
  // Deletes l2g, on which the links table still stands because the walks restored its position.
  // The other link of the service, l1g, remains.
  EXPECT_TRUE(TRelationCoursServiceGEP::SupprimerCourante(base));
  EXPECT_EQ(TRelationCoursServiceGEP::RelationsDeServiceGEP(base, serviceGroupe), std::vector<std::uint32_t>{l1g});
}

}  // namespace brevanor::test
