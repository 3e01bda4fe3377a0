// Groups: the stored record, the older layouts of the base file, unique names and the empty
// group, the contract conformity and its updates, the deletion cascade and the merge of two
// groups (each one transaction), the GEP group of a group and the reads of genre 1.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "core/objects/Version.h"
#include "core/services/Qo.h"
#include "model/OutilsFusion.h"
#include "model/OutilsGroupes.h"
#include "model/OutilsOrdres.h"
#include "model/courses/Classes.h"
#include "model/courses/Effectifs.h"
#include "model/courses/ServicesClasses.h"
#include "model/orders/InterrupteursPays.h"
#include "model/orders/OrdresGenres.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/GroupesRessources.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/DeclarationsTables.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::test {

namespace {

// A base whose declared version is chosen by the test. The layout test opens it once to write a
// file in an older layout and again, with the same numbers, to read that file back.
class GroupesBaseVersion : public TNetBaseZoK {
 public:
  // Majeur and Mineur are set only after the base constructor has run, and a virtual call made
  // from that constructor would not reach EnteteCourante below. The tests therefore set the header
  // themselves once the object exists.
  GroupesBaseVersion(TContexteApplication* c, const std::string& chemin, std::uint8_t majeur, std::uint8_t mineur)
      : TNetBaseZoK(c, 0, chemin, ".ZOK", nullptr, nullptr), Majeur(majeur), Mineur(mineur) {}
  TVersionLogiciel EnteteCourante() override { return TVersionLogiciel::Nouvelle("ZOK", Majeur, Mineur, 0, 0); }

 private:
  std::uint8_t Majeur, Mineur;
};

TypeDomaineHebdomadaire groupesSemaines(std::int32_t premiere, std::int32_t derniere) {
  return TypeDomaineHebdomadaire::Intervalle(premiere, derniere);
}

}  // namespace

// Common ground of the tests below: a fresh base that already holds the empty group. The base, the
// context and the test doubles (groupes, classes, facade) come from the parent fixture; a test
// steers the doubles by filling their maps and flags before it calls the code under test.
class Groupes : public BaseGroupesEssai {
 protected:
  // The parent goes first because CreerVide writes into the base it opens. A fatal assertion
  // inside CreerVide only leaves CreerVide, but GoogleTest then skips the test body, so no test
  // runs without the empty group.
  void SetUp() override {
    BaseGroupesEssai::SetUp();
    CreerVide();
  }
  // As a new base does: the empty group.
  void CreerVide() {
    // Orders are made from their kind and their name, then executed; three zero codes mean
    // success. The empty group is made by its own order and not through CreerGroupe.
    TPossede<TOrdreDBReseauModal> defaut(
        CreerOrdreGenre(GenreTableGroupe, "TOrdreCreerGroupesParDefaut", TAccesGroupes::Table(base), 0));
    ASSERT_EQ(Codes(defaut->Executer()), (TTroisCodes{}));
    vide = TAccesGroupes::NumeroVide(base);
    ASSERT_NE(vide, 0u);
  }
  // Creates a group through the public call and gives back its number, found again by name; 0
  // means no such group. A failure is recorded without stopping the test, so callers that depend
  // on the number assert it. The search gets the full text, so it must also find a name that was
  // cut when stored.
  std::uint32_t Cree(std::string_view nom) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerGroupe(base, nom, &r)) << Codes(r);
    Liberer(r);
    return TAccesGroupes::ChercherParNom(base, nom);
  }

  // Number of the empty group, read once in SetUp. It is not refreshed: after a forced deletion it
  // still holds the old number.
  std::uint32_t vide = 0;
};

// Writes a full record to its stored form, checks the bytes at fixed offsets, reads it back and
// writes it again. The second buffer must equal the first, which shows that no stored field is
// lost on the way.
TEST_F(Groupes, AGroupRoundTripsItsStoredRecordAndNamesEachBrokenReference) {
  // The references must be real rows, since the conversion replaces each number with the
  // identifier its table gives and fails when there is none.
  const std::uint32_t niveau = Reference(GroupesNiveau), gep = GroupeGEP("ANGLAIS G1"), contrat = Reference(GroupesContrat);
  TypeGroupe g;
  TAccesGroupes::InitialiserArticle(base, g);
  EcrireTexteCourt(&g.Nom, LongueurNomGroupe, "ANG1");
  g.Effectif = 24;
  g.CreeParRepartition = 1;
  g.Niveau = niveau;
  g.GroupeGEP = gep;
  EcrireTexteCourt(&g.NomGroupeGEP, LongueurNomGroupe, "ANGLAIS G1");
  g.EstExtrait = 1;
  g.Contrat = contrat;
  EcrireTexteCourt(&g.NomMORVANE, LongueurNomGroupe, "Anglais 1");
  // Zeroed, like the second buffer further down, so that bytes the conversion may leave untouched
  // cannot make the two differ.
  std::array<std::uint8_t, TailleReseauGroupe> reseau{};
  std::string echec;
  ASSERT_TRUE(ConvertirVersReseau(GenreTableGroupe, base, &g, reseau.data(), &echec)) << echec;
  // Reads four bytes at a byte offset by copying them, which avoids an unaligned access into the
  // byte array.
  const auto entier = [&](std::size_t o) {
    std::uint32_t v = 0;
    std::memcpy(&v, reseau.data() + o, 4);
    return v;
  };
  // The stored record refers to other rows by identifier, not by number in memory, so the expected
  // value is asked of the table of the referenced kind.
  const auto ident = [&](std::uint8_t genre, std::uint32_t n) {
    std::uint32_t i = 0;
    EXPECT_TRUE(Table(GenresReferencesGroupesEssai[genre])->IdentDeNumero(n, i));
    return i;
  };
  // Each name starts with a length byte followed by its characters. "ANG1" gives 4 here, "ANGLAIS
  // G1" gives 10 at offset 40, and "Anglais 1" gives 9 at offset 64 with its 'A' at 65. A field
  // that moves changes the file layout and breaks these offsets.
  EXPECT_EQ(reseau[4], 4);
  EXPECT_EQ(entier(24), 24u);
  EXPECT_EQ(reseau[28], 1);
  EXPECT_EQ(entier(32), ident(GroupesNiveau, niveau));
  EXPECT_EQ(entier(36), ident(GroupesGEP, gep));
  EXPECT_EQ(reseau[40], 10);
  EXPECT_EQ(entier(60), ident(GroupesContrat, contrat));
  EXPECT_EQ(reseau[64], 9);
  EXPECT_EQ(reseau[65], 'A');

  TypeGroupe lu;
  ASSERT_TRUE(ConvertirVersMemoire(GenreTableGroupe, base, reseau.data(), &lu, &echec)) << echec;
  EXPECT_EQ(lu.EstExtrait, 0);  // not stored
  EXPECT_EQ(lu.Contrat, contrat);
  std::array<std::uint8_t, TailleReseauGroupe> encore{};
  ASSERT_TRUE(ConvertirVersReseau(GenreTableGroupe, base, &lu, encore.data(), &echec)) << echec;
  EXPECT_EQ(encore, reseau);

  // Every pass starts from a copy of the good record and breaks one reference through a pointer to
  // member, so the message can only come from that field. 4242 is a number without a row.
  for (const auto& [champ, attendu] : std::vector<std::pair<std::uint32_t TypeGroupe::*, std::string>>{
           {&TypeGroupe::Niveau, "Niveau inexistant"},
           {&TypeGroupe::GroupeGEP, "Groupe GEP Inexistant"},
           {&TypeGroupe::Contrat, "Contrat inexistant"}}) {
    TypeGroupe casse = lu;
    casse.*champ = 4242;
    // Emptied so that the message of the previous pass cannot satisfy the next comparison.
    echec.clear();
    EXPECT_FALSE(ConvertirVersReseau(GenreTableGroupe, base, &casse, reseau.data(), &echec)) << attendu;
    EXPECT_EQ(echec, attendu);
  }

  // The dump shows the head count and the extracted flag in words.
  lu.EstExtrait = 1;
  // The flag was lost in the stored form and is set again in memory, because the dump describes
  // the record held by the table and must show it as "vrai".
  const std::uint32_t n = Ajouter(GenreTableGroupe, &lu);
  const std::string dump = DecrireArticle(TAccesGroupes::Table(base), n);
  EXPECT_NE(dump.find("Groupe : N°"), std::string::npos) << dump;
  EXPECT_NE(dump.find("Nom = 'ANG1'; Effectif = 24;"), std::string::npos) << dump;
  EXPECT_NE(dump.find("NomGroupeGEP = 'ANGLAIS G1;' EstExtrait = vrai; Contrat = "), std::string::npos) << dump;
}

// For each version, writes a file with the older layout, closes the base and reads the file in a
// new one. A field the layout lacks must come back with its default, not with leftovers. Version
// 11.0 still falls under the reader for files before 11.01, while 13.0 keeps the contract and
// loses only the grade-book name.
TEST_F(Groupes, OlderLayoutsLackTheGradeBookNameAndBefore1101TheContract) {
  // (version, reader, contract kept)
  for (const auto& [majeur, mineur, lecteur, contratLu] :
       std::vector<std::tuple<int, int, std::string, bool>>{{10, 5, "TNetGroupeAvant1101", false},
                                                            {11, 0, "TNetGroupeAvant1101", false},
                                                            {13, 0, "TNetGroupeAvant1400", true}}) {
    Liberer(base);
    base = brevanor::Creer<GroupesBaseVersion>(&contexte, Chemin(), majeur, mineur);
    // The header comes before the table declarations; the assertion after them confirms that this
    // version led to the expected reader.
    base->DefinirEntete(base->EnteteCourante());
    base->DeclarerTablesDe(RegistreGenresTables());
    ASSERT_EQ(TAccesGroupes::Table(base)->NomLecteur(), lecteur);
    // Two distinct contracts, so that the default can be told from a value really read: aucun is
    // the one registered for "no contract", prive the one given to the group.
    const std::uint32_t aucun = Reference(GroupesContrat), prive = Reference(GroupesContrat);
    groupes.Contrats[""] = aucun;
    TypeGroupe g;
    TAccesGroupes::InitialiserArticle(base, g);
    EcrireTexteCourt(&g.Nom, LongueurNomGroupe, "LV2");
    g.Effectif = 18;
    g.Contrat = prive;
    EcrireTexteCourt(&g.NomMORVANE, LongueurNomGroupe, "Espagnol");
    ASSERT_NE(Ajouter(GenreTableGroupe, &g), 0u);
    ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
    // The writing base is gone before the second one opens, so whatever is read below comes from
    // the file.
    Liberer(base);
    base = brevanor::Creer<GroupesBaseVersion>(&contexte, Chemin(), majeur, mineur);
    base->DefinirEntete(base->EnteteCourante());
    base->DeclarerTablesDe(RegistreGenresTables());
    TResultat* r = base->LireFichiers(nullptr);
    ASSERT_EQ(r, nullptr) << TexteResultat(r);
    const std::uint32_t n = TAccesGroupes::ChercherParNom(base, "LV2");
    ASSERT_NE(n, 0u) << lecteur;
    const TypeGroupe l = LireGroupe(n);
    EXPECT_EQ(l.Effectif, 18u) << lecteur;
    // With 10.5 and 11.0 the contract prive was never written, and the group comes back under
    // aucun, not under 0. With 13.0 it comes back under prive, which also needs row numbers to
    // survive the write and the read.
    EXPECT_EQ(l.Contrat, contratLu ? prive : aucun) << lecteur;
    // "Espagnol" was set before writing but has no place in these layouts. The field is empty
    // after reading, and the accessor on the next line answers with the group's own name.
    EXPECT_EQ(l.NomMORVANE.Longueur, 0) << lecteur;
    EXPECT_EQ(TAccesGroupes::GetNomMORVANE(base, n), "LV2") << lecteur;
    EXPECT_EQ(l.FormeLue, 0u) << lecteur;
  }
}

TEST_F(Groupes, NamesAreUniqueWhateverTheCaseAndTheEmptyGroupIsProtected) {
  const std::uint32_t anglais = Cree("Anglais"), espagnol = Cree("Espagnol");
  ASSERT_NE(anglais, 0u);
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(CreerGroupe(base, "ANGLAIS", &r));
  // The third code is the number of the group that already holds the name, not of the one being
  // created. The refused rename below reports the same holder.
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleGroupe, 37, anglais}));
  Liberer(r);
  EXPECT_FALSE(ModifierNomGroupe(base, espagnol, "anglais", &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleGroupe, 37, anglais}));
  Liberer(r);
  EXPECT_EQ(TAccesGroupes::GetNom(base, espagnol), "Espagnol");

  // A name is cut to 16 characters; the grade-book name falls back to it until one is set.
  const std::uint32_t long_ = Cree("Latin et grec ancien");
  EXPECT_EQ(TAccesGroupes::GetNom(base, long_), "Latin et grec an");
  EXPECT_EQ(TAccesGroupes::GetNomMORVANE(base, anglais), "Anglais");
  TNetGenre* t = TAccesGroupes::Table(base);
  // These orders act on the record the table is placed on, so the table must be moved to the group
  // before the order is created and run. The parameter is then set by its position, 0 being the
  // first.
  ASSERT_TRUE(t->AllerA(anglais));
  TPossede<TOrdreDBReseauModal> morvane(CreerOrdreGenre(GenreTableGroupe, "TOrdreModifierNomMORVANEGroupe", t, 0));
  morvane->SetChaine(0, "ANG-LV1");
  EXPECT_EQ(Codes(morvane->Executer()), (TTroisCodes{}));
  EXPECT_EQ(TAccesGroupes::GetNomMORVANE(base, anglais), "ANG-LV1");

  // The empty group: renaming it 8, its other fields refused the same way, deleting it 38
  // unless forced.
  EXPECT_FALSE(ModifierNomGroupe(base, vide, "X", &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleGroupe, 8, vide}));
  Liberer(r);
  ASSERT_TRUE(t->AllerA(vide));
  TPossede<TOrdreDBReseauModal> effectif(CreerOrdreGenre(GenreTableGroupe, "TOrdreModifierEffectifGroupe", t, 0));
  effectif->SetCardinal(0, 3);
  EXPECT_EQ(Codes(effectif->Executer()), (TTroisCodes{ModuleGroupe, 8, vide}));
  EXPECT_FALSE(SupprimerGroupe(base, vide, false, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleGroupe, 38, vide}));
  Liberer(r);
  EXPECT_TRUE(SupprimerGroupe(base, vide, true, &r)) << Codes(r);
  EXPECT_EQ(TAccesGroupes::NumeroVide(base), 0u);

  // With the country's switch, a new group's level follows from its name.
  const std::uint32_t niveau = Reference(GroupesNiveau);
  groupes.NiveauxDeNoms["3e LV2"] = niveau;
  // The name is already mapped to a level, yet the switch is off, so the new group gets level 0.
  EXPECT_EQ(LireGroupe(Cree("3e LV2")).Niveau, 0u);
  DefinirInterrupteurPays(contexte, 0, 11, true);
  // Names are unique, so the first group has to go before the same name can be created with the
  // switch on. The level is then seen to be set at creation.
  ASSERT_TRUE(SupprimerGroupe(base, TAccesGroupes::ChercherParNom(base, "3e LV2"), false, &r)) << Codes(r);
  EXPECT_EQ(LireGroupe(Cree("3e LV2")).Niveau, niveau);
}

// Each case builds a group from some classes, then checks two answers: whether the group's
// contract conforms, and which contract its classes call for. The second is given even when the
// first is false, as the update relies on an expected value to write.
TEST_F(Groupes, AGroupConformsWhenItsClassesAllBringItsContract) {
  const std::uint32_t aucun = Reference(GroupesContrat), k = Reference(GroupesContrat), autre = Reference(GroupesContrat),
                      code3 = Reference(GroupesContrat);
  groupes.Contrats = {{"", aucun}, {"3", code3}};
  const std::uint32_t d1 = Reference(GroupesDivision), d2 = Reference(GroupesDivision), dAutre = Reference(GroupesDivision),
                      d3 = Reference(GroupesDivision), dInconnue = Reference(GroupesDivision);
  // dInconnue is left out on purpose: to the double it is a division that does not exist, which is
  // not the same as a class without any division (3C).
  groupes.ContratsDivisions = {{d1, k}, {d2, k}, {dAutre, autre}, {d3, code3}};
  const std::uint32_t a = Classe("3A", d1), b = Classe("3B", d2), sansDivision = Classe("3C"),
                      c = Classe("3D", dAutre), d = Classe("3E", d3), e = Classe("3F", dInconnue);
  struct TCas {
    std::vector<std::uint32_t> Classes;
    std::uint32_t Contrat;
    bool Conforme;
    std::uint32_t Attendu;
  };
  // Expected contract: the one shared by all the classes, or aucun as soon as they disagree or one
  // has no division. {a, c} brings k and autre, so aucun is expected and a group under k fails.
  // Code 3 is looser: with {d}, a group under k conforms although code3 is expected, and only the
  // group under aucun fails.
  for (const TCas& cas : std::vector<TCas>{
           {{a, b}, k, true, k},                 // every class under K, the group under K
           {{a, b, e}, k, true, k},              // a class whose division does not exist is skipped
           {{a, sansDivision}, k, false, aucun},  // a class without GEP division
           {{a, c}, k, false, aucun},            // two contracts
           {{a, b}, autre, false, k},            // the group under another contract
           {{a, b}, aucun, false, k},            // the group without contract
           {{d}, k, true, code3},                // code 3 expected, the group under a contract
           {{d}, aucun, false, code3}}) {
    TypeGroupe g;
    TAccesGroupes::InitialiserArticle(base, g);
    EcrireTexteCourt(&g.Nom, LongueurNomGroupe, "cas");
    g.Contrat = cas.Contrat;
    const std::uint32_t n = Ajouter(GenreTableGroupe, &g);
    // Component kind 2 is a class.
    for (std::uint32_t classe : cas.Classes) Composante(n, 2, classe);
    // A value no case expects, so an output left unwritten shows up as a failure.
    std::uint32_t attendu = 4242;
    EXPECT_EQ(TAccesGroupes::ContratConforme(base, n, attendu), cas.Conforme) << cas.Classes.size() << " " << cas.Contrat;
    EXPECT_EQ(attendu, cas.Attendu) << cas.Classes.size() << " " << cas.Contrat;
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(SupprimerGroupe(base, n, false, &r)) << Codes(r);
  }
}

// Two groups, each with one class of a different contract, let the test see both that an update
// happens and that it stays within the groups it concerns.
TEST_F(Groupes, ContractUpdatesRunOnlyForAPrivateBaseBuiltFromSTSWEB) {
  const std::uint32_t aucun = Reference(GroupesContrat), k = Reference(GroupesContrat), k2 = Reference(GroupesContrat);
  groupes.Contrats = {{"", aucun}};
  const std::uint32_t division = Reference(GroupesDivision), autreDivision = Reference(GroupesDivision);
  groupes.ContratsDivisions = {{division, k}, {autreDivision, k2}};
  const std::uint32_t classe = Classe("4A", division), autreClasse = Classe("4B", autreDivision);
  const std::uint32_t parClasse = Cree("LV1"), ailleurs = Cree("LV3");
  Composante(parClasse, 2, classe);
  Composante(ailleurs, 2, autreClasse);
  // Adding a class to a group does not touch its contract; only the explicit updates below do.
  ASSERT_EQ(LireGroupe(parClasse).Contrat, aucun);

  // (built from STSWEB, private): only both together update.
  TResultatParCode* r = nullptr;
  // In these three settings the calls succeed and do nothing, and the check reports no fault
  // although the group's class brings k and the group is under aucun.
  for (const auto& [sts, prive] : std::vector<std::pair<bool, bool>>{{false, false}, {true, false}, {false, true}}) {
    groupes.STSWEB = sts;
    groupes.Prive = prive;
    EXPECT_TRUE(MettreAJourContratGroupe(base, parClasse, &r)) << Codes(r);
    EXPECT_TRUE(MettreAJourContratGroupeDeClasse(base, classe, &r)) << Codes(r);
    EXPECT_EQ(LireGroupe(parClasse).Contrat, aucun);
    EXPECT_TRUE(TAccesGroupes::VerifierContrats(base, nullptr));
  }
  groupes.STSWEB = groupes.Prive = true;
  // Same data as in the loop, but now the rule applies and both groups are found under the wrong
  // contract.
  EXPECT_FALSE(TAccesGroupes::VerifierContrats(base, nullptr));
  // Checking only writes nothing.
  EXPECT_TRUE(MettreAJourContratGroupe(base, parClasse, &r, 1)) << Codes(r);
  // The trailing 1 of the call above asks for a check without writing; the same call without it
  // then sets k.
  EXPECT_EQ(LireGroupe(parClasse).Contrat, aucun);
  EXPECT_TRUE(MettreAJourContratGroupe(base, parClasse, &r)) << Codes(r);
  EXPECT_EQ(LireGroupe(parClasse).Contrat, k);
  // For a class: the groups having it, not the others.
  ASSERT_TRUE(ModifierContratGroupe(base, parClasse, aucun, &r)) << Codes(r);
  EXPECT_TRUE(MettreAJourContratGroupeDeClasse(base, classe, &r)) << Codes(r);
  EXPECT_EQ(LireGroupe(parClasse).Contrat, k);
  EXPECT_EQ(LireGroupe(ailleurs).Contrat, aucun);

  // The table's check reports the group and corrects it with the expected contract.
  EXPECT_NE(BaseClassesEssai::VerifierTable(TAccesGroupes::Table(base), false)
                .find("NumeroContrat incorrect vis à vis des composants du groupe "),
            std::string::npos);
  (void)BaseClassesEssai::VerifierTable(TAccesGroupes::Table(base), true);
  // The first pass of the check only reports; the second, asked to correct, moves this group from
  // aucun to k2, the contract of its class 4B. The whole table then passes.
  EXPECT_EQ(LireGroupe(ailleurs).Contrat, k2);
  EXPECT_TRUE(TAccesGroupes::VerifierContrats(base, nullptr));
}

// Deletion has to remove the group's course relations through the timetable facade, then its
// components and the group. The test compares one snapshot of all of these before and after each
// attempt.
TEST_F(Groupes, DeletionTakesTheGroupOutOfItsCoursesAndIsUndoneWholeOnARefusal) {
  const std::uint32_t g = Cree("Latin"), classe = Classe("5A");
  Composante(g, 2, classe);
  const std::uint32_t c1 = CreerCours(Modele(3)), c2 = CreerCours(Modele(9));
  const std::uint32_t r1 = AjouterRelation(c1, 1, g), r2 = AjouterRelation(c2, 1, g);
  constexpr std::uint32_t vus = UtilisationGroupeVide | UtilisationGroupeCours | UtilisationGroupeComposantes;
  // The answer holds only the uses found among those asked for: the group has courses and a
  // component but is not the empty group, and the empty group has neither.
  EXPECT_EQ(TAccesGroupes::Utilisations(base, g, vus), UtilisationGroupeCours | UtilisationGroupeComposantes);
  EXPECT_EQ(TAccesGroupes::Utilisations(base, vide, vus), UtilisationGroupeVide);
  // Captures by reference and reads the base at each call, so one lambda gives both the state
  // before and the state after.
  const auto etat = [&] {
    return std::make_tuple(TAccesGroupes::Existe(base, g), TRelationCoursRessource::ExisteNumero(base, r1),
                           TRelationCoursRessource::ExisteNumero(base, r2),
                           TRelationGroupeComposante::NombreComposantesGroupe(base, g));
  };
  const auto avant = etat();

  // The second relation refused after the first went: 105, all as before.
  facade.RelationsRefusees = {r2};
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(SupprimerGroupe(base, g, false, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleGroupe, 105, g}));
  Liberer(r);
  EXPECT_EQ(etat(), avant);
  // Two requests in writing mode: the first relation was accepted and the second refused. The
  // unchanged state therefore proves that the first removal was undone, not that nothing was
  // tried.
  EXPECT_EQ(facade.Modes, (std::vector<std::uint8_t>{0, 0}));

  // Checking only: the facade asked in mode 1, nothing written.
  facade.RelationsRefusees.clear();
  // The double keeps adding to this list, so it is emptied to leave only the modes of the next
  // call.
  facade.Modes.clear();
  EXPECT_TRUE(SupprimerGroupe(base, g, false, &r, 1)) << Codes(r);
  EXPECT_EQ(facade.Modes, (std::vector<std::uint8_t>{1, 1}));
  EXPECT_EQ(etat(), avant);

  EXPECT_TRUE(SupprimerGroupe(base, g, false, &r)) << Codes(r);
  EXPECT_EQ(etat(), std::make_tuple(false, false, false, 0u));

  // Without a facade a group in a course is not deleted.
  const std::uint32_t h = Cree("Grec");
  AjouterRelation(c1, 1, h);
  // Without the facade the relation cannot be removed, so the deletion is refused with the same
  // 105 instead of leaving a course that points to a missing group.
  ServicesEmploiDuTemps(contexte, 0).Facade = nullptr;
  EXPECT_FALSE(SupprimerGroupe(base, h, false, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleGroupe, 105, h}));
  Liberer(r);
  EXPECT_TRUE(TAccesGroupes::Existe(base, h));
}

// The absorbed group is in three courses, of which only one is eligible for the weeks 1 to 20
// given to the merge: c1 lies within them (1 to 10), c2 lies outside (30 to 40), and the third is
// a father course.
TEST_F(Groupes, MergingGroupsMovesTheCoursesOnTheWeeksAndIsUndoneWholeOnARefusal) {
  const std::uint32_t garde = Cree("Allemand"), absorbe = Cree("ALL2");
  const std::uint32_t c1 = CreerCours(Modele(3)), c2 = CreerCours(Modele(9));
  TypeCours m = Modele(15);
  m.Parente = PC_CoursPere;
  const std::uint32_t pere = CreerCours(m);
  const std::uint32_t r1 = AjouterRelation(c1, 1, absorbe, groupesSemaines(1, 10));
  AjouterRelation(c2, 1, absorbe, groupesSemaines(30, 40));
  AjouterRelation(pere, 1, absorbe, groupesSemaines(1, 10));

  // A refusal of the facade after it wrote: 4, both groups and every course as before.
  facade.CoursRefuses = {c1};
  // The double changes the course before it refuses, so a merge that merely stopped at the refusal
  // would leave c1 changed.
  facade.EcrireAvantRefus = true;
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(IdentifierGroupes(base, garde, groupesSemaines(1, 20), absorbe, &r));
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleGroupe, 4, NumeroAucun}));
  Liberer(r);
  EXPECT_EQ(facade.CoursChanges, (std::vector<std::uint32_t>{c1}));  // the father and c2 left out
  EXPECT_TRUE(TAccesGroupes::Existe(base, absorbe));
  EXPECT_EQ(Relation(r1).Ressource, absorbe);

  facade.CoursRefuses.clear();
  EXPECT_TRUE(IdentifierGroupes(base, garde, groupesSemaines(1, 20), absorbe, &r)) << Codes(r);
  // The relation keeps its number and changes its resource: it is moved to the kept group, not
  // deleted and created again.
  EXPECT_EQ(Relation(r1).Ressource, garde);
  EXPECT_FALSE(TAccesGroupes::Existe(base, absorbe));
  // Nothing refers to the absorbed group any more, including the relations of c2 and of the father
  // course, which were not moved.
  EXPECT_TRUE(TRelationCoursRessource::RelationsDeRessource(base, 1, absorbe).empty());

  // A group does not absorb itself.
  EXPECT_FALSE(IdentifierGroupes(base, garde, groupesSemaines(1, 20), garde, &r));
  EXPECT_EQ(Codes(r).CodeSecondaire, 4u);
  Liberer(r);
}

// The GEP group's name is copied into the groups along with its number, so releasing it has to
// clear both.
TEST_F(Groupes, AGEPGroupBringsItsNameAndItsDeletionEmptiesIt) {
  const std::uint32_t gep = GroupeGEP("3EME LV2 ESP");
  groupes.NomsGEP[gep] = "3EME LV2 ESP";
  const std::uint32_t a = Cree("ESP1"), b = Cree("ESP2");
  TResultatParCode* r = nullptr;
  for (std::uint32_t g : {a, b}) ASSERT_TRUE(ModifierGroupeGEPGroupe(base, g, gep, &r)) << Codes(r);
  EXPECT_EQ(TAccesGroupes::NomGroupeGEPTexte(base, a), "3EME LV2 ESP");
  EXPECT_EQ(TAccesGroupes::GroupesDeGroupeGEP(base, gep), (std::vector<std::uint32_t>{a, b}));
  // Two groups share the GEP group; the single search gives the first of the list above.
  EXPECT_EQ(TAccesGroupes::ChercherParGroupeGEP(base, gep), a);
  EXPECT_EQ(RetirerGroupeGEPDeGroupes(base, {a, b}, 1), nullptr);  // checking only
  EXPECT_EQ(LireGroupe(a).GroupeGEP, gep);
  EXPECT_TRUE(LibererGroupeGEPDesGroupes(base, gep, &r)) << Codes(r);
  for (std::uint32_t g : {a, b}) {
    EXPECT_EQ(LireGroupe(g).GroupeGEP, 0u);
    EXPECT_EQ(TAccesGroupes::NomGroupeGEPTexte(base, g), "");
  }
  EXPECT_FALSE(ModifierGroupeGEPGroupe(base, a, 4242, &r));
  EXPECT_EQ(Codes(r).CodeSecondaire, 11u);
  Liberer(r);
}

// The source holds one group for each outcome: matched by name, left out, and added without its
// GEP group. Only the group kind is merged, so the source's contract and GEP group stay without
// counterpart in the target.
TEST_F(Groupes, AMergeFindsGroupsByNameAndBringsTheOthersExtractedWithTheirReferencesTranslated) {
  const std::uint32_t existant = Cree("Anglais");
  TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
  TypeNombreEssai n{};
  n.Valeur = 7;
  const std::uint32_t contratSource = AjouterDans(autre, GenresReferencesGroupesEssai[GroupesContrat], &n);
  TypeGroupeGEP gepModele = GroupeGEPNomme("1ES-A");
  const std::uint32_t gepSource = AjouterDans(autre, GenreGroupeGEP, &gepModele);
  const auto source = [&](std::string_view nom, std::uint32_t contrat, std::uint32_t gep) {
    TypeGroupe g;
    EcrireTexteCourt(&g.Nom, LongueurNomGroupe, nom);
    g.Effectif = 21;
    g.Contrat = contrat;
    g.GroupeGEP = gep;
    (void)AjouterDans(autre, GenreTableGroupe, &g);
  };
  source("ANGLAIS", 0, 0);
  source("Latin", contratSource, 0);  // a contract without correspondent: left out
  source("Grec", 0, gepSource);       // a GEP group without one: dropped
  const std::uint32_t avant = TAccesGroupes::NombreArticles(base);
  TResultat* r = FusionnerGenres(base, autre, {&GenreTableGroupe});
  EXPECT_EQ(r, nullptr) << TexteResultat(r);
  Liberer(r);
  Liberer(autre);
  // Of three source groups only "Grec" adds a row: "ANGLAIS" is matched to "Anglais" whatever the
  // case, and "Latin" is left out with its contract.
  EXPECT_EQ(TAccesGroupes::NombreArticles(base), avant + 1);
  EXPECT_EQ(TAccesGroupes::ChercherParNom(base, "Latin"), 0u);
  const std::uint32_t grec = TAccesGroupes::ChercherParNom(base, "Grec");
  ASSERT_NE(grec, 0u);
  const TypeGroupe g = LireGroupe(grec);
  EXPECT_EQ(g.EstExtrait, 1);
  EXPECT_EQ(g.Effectif, 21u);
  EXPECT_EQ(g.GroupeGEP, 0u);
  // A group that was only matched is not marked as extracted; the mark belongs to those the merge
  // brought in.
  EXPECT_EQ(LireGroupe(existant).EstExtrait, 0);
  EXPECT_EQ(TypeQo::ArticleALaPosition(TAccesGroupes::Table(base)->Curseur(), 1, 4), grec);  // extracted first
}

// Installs the group kind in front of the class services and asks it about a deleted group, one
// with an entered head count, one without, the empty group and a class.
TEST_F(Groupes, TheKindAnswersTheGroupReadsOfTheClassServicesAndPassesTheOthersOn) {
  const std::uint32_t a = Cree("G1"), b = Cree("G2"), c = Cree("G3"), classe = Classe("6A");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(SupprimerGroupe(base, a, false, &r)) << Codes(r);
  TNetGenre* t = TAccesGroupes::Table(base);
  ASSERT_TRUE(t->AllerA(b));
  TPossede<TOrdreDBReseauModal> effectif(CreerOrdreGenre(GenreTableGroupe, "TOrdreModifierEffectifGroupe", t, 0));
  effectif->SetCardinal(0, 12);
  EXPECT_EQ(Codes(effectif->Executer()), (TTroisCodes{}));
  // A group with none entered: the head-count cache's, here of its one class.
  TypeRelationGroupeComposante composante;
  composante.Groupe = c;
  composante.GenreComposante = 2;
  composante.Composante = classe;
  ASSERT_NE(Ajouter(GenreRelationGroupeComposante, &composante), 0u);
  // The class head count given by the double, which the group without one of its own should take
  // over through its single component.
  classes.Effectifs[{2, classe}] = 50;
  IRessourcesClasses* s = InstallerGroupesDuGenre(base);
  ASSERT_NE(s, nullptr);
  // Installing twice gives the same object back, so a second call does not stack another layer on
  // the services.
  EXPECT_EQ(InstallerGroupesDuGenre(base), s);
  EXPECT_TRUE(s->Existe(1, b));
  // The empty group exists in the table but is hidden from these reads and from the list below;
  // only NumeroVide gives its number.
  EXPECT_FALSE(s->Existe(1, vide));
  EXPECT_FALSE(s->Existe(1, a));
  EXPECT_TRUE(s->Existe(2, classe));  // passed on
  EXPECT_EQ(s->Groupes(), (std::vector<std::uint32_t>{b, c}));
  EXPECT_EQ(s->Nom(1, b), "G2");
  EXPECT_EQ(s->Effectif(1, b), 12u);
  // The head count of G3 is computed into the cache, so the cache is rebuilt after the component
  // was added and before the read. G2 needs no such step: its 12 was entered.
  RecalculerEffectifs(base);
  EXPECT_EQ(s->Effectif(1, c), 50u);
  EXPECT_EQ(s->NumeroVide(1), vide);
  // Removal puts the earlier services back in place, here the very double that was there before
  // the installation.
  RetirerGroupesDuGenre(base);
  EXPECT_EQ(RessourcesClasses(base), &classes);
}

}  // namespace brevanor::test
