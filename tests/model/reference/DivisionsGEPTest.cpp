// GEP divisions: the older layouts of the base file, the names unique within an establishment
// (case ignored) and the exact search, the creation's checks and the serialisation of the
// references, the checks (a part without parent, a missing establishment or contract), the
// deletion with its cascade in one transaction, the parts and parents through the links, the
// dump and the merge.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/objects/Format.h"
#include "core/services/Qo.h"
#include "model/OutilsChaqueOrdre.h"
#include "model/OutilsFusion.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsReferencesGEP.h"
#include "model/administration/MatieresGEP.h"
#include "model/administration/ModalitesGEP.h"
#include "model/administration/ServicesGEP.h"
#include "model/courses/Mef.h"
#include "model/establishment/MEFStat4GEP.h"
#include "model/reference/ElevesGEP.h"
#include "netbase/Fusion.h"

namespace brevanor::test {

class DivisionsGEP : public BaseReferencesGEP {
 protected:
  std::uint32_t Principal() { return TEtablissement::NumeroPrincipal(base); }
  std::uint32_t Vide() { return TContrat::NumeroVide(base); }
  // A GEP student of that division (straight into its table).
  std::uint32_t EleveGEP(std::string_view nom, std::uint32_t division) {
    TypeEleveGEP e = TEleveGEP::InitialiserArticle(base);
    EcrireTexteCourt(&e.Nom, LargeurNomEleveGEP, nom);
    e.DivisionGEP = division;
    return Ajouter(GenreEleveGEP, &e);
  }
  std::uint32_t DivisionDeEleveGEP(std::uint32_t eleve) {
    TypeEleveGEP e;
    EXPECT_TRUE(TEleveGEP::LireArticle(base, eleve, e)) << eleve;
    return e.DivisionGEP;
  }
  // A GEP service of the division (its GEP subject and modality made for it).
  std::uint32_t ServiceGEP(std::uint32_t division) {
    TypeMatiereGEP m = TMatiereGEP::InitialiserArticle(base);
    TypeModaliteGEP modalite;
    TypeServiceGEP s = TServiceGEP::InitialiserArticle(base);
    s.MatiereGEP = Ajouter(GenreMatiereGEP, &m);
    s.ModaliteGEP = Ajouter(GenreModaliteGEP, &modalite);
    s.GroupeOuDivision = division;
    return Ajouter(GenreServiceGEP, &s);
  }
  TTroisCodes Refus(bool reussi, TResultatParCode* r) {
    EXPECT_FALSE(reussi);
    const TTroisCodes c = Codes(r);
    Liberer(r);
    return c;
  }
};

// Before 11.0 the record has neither establishment nor contract (the main establishment and
// the empty contract then), before 11.0.1 no contract; the empty contract is made before such
// a table is read.
TEST_F(DivisionsGEP, OlderLayoutsAreCompletedFromTheBase) {
  // (version, establishment read, contract read)
  for (const auto& [majeur, mineur, release, etablissementLu, contratLu] :
       std::vector<std::tuple<int, int, int, bool, bool>>{
           {10, 5, 0, false, false}, {11, 0, 0, true, false}, {11, 0, 1, true, true}, {13, 0, 0, true, true}}) {
    SCOPED_TRACE(Formater("%d.%d.%d", {majeur, mineur, release}));
    OuvrirEnVersion(majeur, mineur, release);
    (void)Etablissement("BREVANOR", "", 0);
    (void)Contrat("");
    const std::uint32_t annexe = Etablissement("Annexe", "0751234B");
    (void)Division("2NDE-A", false, annexe, Contrat("B"));
    // The empty contract forced away: the read of an older layout makes it again first.
    ASSERT_TRUE(TContrat::ChercherVide(base));
    ASSERT_TRUE(TContrat::Supprimer(base, true));
    ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
    OuvrirEnVersion(majeur, mineur, release);
    TResultat* r = base->LireFichiers(nullptr);
    ASSERT_EQ(r, nullptr) << TexteResultat(r);
    // Records are numbered again as read: they are compared by their keys.
    ASSERT_TRUE(TDivisionGEP::ChercherParPartieNom(base, false, "2NDE-A"));
    const TypeDivisionGEP lu = LuDivision(Courant(GenreDivisionGEP));
    EXPECT_EQ(lu.Effectif, 20);
    EXPECT_EQ(TEtablissement::GetNumeroRNE(base, lu.Etablissement), etablissementLu ? "0751234B" : "");
    EXPECT_EQ(lu.Etablissement == Principal(), !etablissementLu);
    if (contratLu) {
      EXPECT_EQ(TContrat::GetCode(base, lu.Contrat), "B");
    } else {
      EXPECT_NE(Vide(), 0u);
      EXPECT_EQ(lu.Contrat, Vide());
    }
    EXPECT_EQ(lu.FormeLue, 0u);
  }
}

TEST_F(DivisionsGEP, NamesAreUniqueWithinAnEstablishmentCaseIgnored) {
  const std::uint32_t annexe = Etablissement("Annexe", "0751234B");
  const std::uint32_t d = Division("2nde-A");
  EXPECT_EQ(TDivisionGEP::NumeroVide(), 0u);
  TResultatParCode* r = nullptr;
  TypeDivisionGEP m = TDivisionGEP::InitialiserArticle(base);
  EcrireTexteCourt(&m.Nom, LargeurNomDivisionGEP, "2NDE-A");
  const bool reussi = TDivisionGEP::CreerSurModele(base, m, &r);
  const TTroisCodes c = Refus(reussi, r);
  EXPECT_EQ(c.Code, ModuleDivisionGEP);
  EXPECT_EQ(c.CodeSecondaire, 37u);
  // As a part, or in another establishment, the name is free.
  m.Partie = 1;
  ASSERT_TRUE(TDivisionGEP::CreerSurModele(base, m, &r)) << Codes(r);
  m.Partie = 0;
  m.Etablissement = annexe;
  ASSERT_TRUE(TDivisionGEP::CreerSurModele(base, m, &r)) << Codes(r);
  const std::uint32_t autre = Courant(GenreDivisionGEP);
  EXPECT_TRUE(TDivisionGEP::ChercherParEtablissementPartieNom(base, Principal(), false, "2NDE-a"));
  EXPECT_EQ(Courant(GenreDivisionGEP), d);
  EXPECT_TRUE(TDivisionGEP::ChercherParEtablissementPartieNom(base, annexe, false, "2nde-a"));
  EXPECT_EQ(Courant(GenreDivisionGEP), autre);
  // The search without establishment wants the exact name.
  EXPECT_TRUE(TDivisionGEP::ChercherParPartieNom(base, false, "2nde-A"));
  EXPECT_EQ(TDivisionGEP::NumeroParPartieNom(base, "2NDE-A", false), autre);
  EXPECT_EQ(TDivisionGEP::NumeroParPartieNom(base, "2Nde-A", false), 0u);
}

// A creation refuses a missing principal teacher (82), establishment (99) or contract (97); a
// record naming no establishment cannot be written, one naming no teacher can.
TEST_F(DivisionsGEP, ACreationChecksItsReferencesAndTheFileWantsAnEstablishment) {
  // (teacher, establishment, contract, refusal)
  const std::uint32_t principal = Principal(), vide = Vide();
  for (const auto& [professeur, etablissement, contrat, code] :
       std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t>>{
           {77, principal, vide, 82}, {0, 4242, vide, 99}, {0, 0, vide, 99}, {0, principal, 4242, 97}}) {
    TypeDivisionGEP m = TDivisionGEP::InitialiserArticle(base);
    EcrireTexteCourt(&m.Nom, LargeurNomDivisionGEP, "1S1");
    m.NumeroProfPrincipal = professeur;
    m.Etablissement = etablissement;
    m.Contrat = contrat;
    TResultatParCode* r = nullptr;
    const bool reussi = TDivisionGEP::CreerSurModele(base, m, &r);
    const TTroisCodes c = Refus(reussi, r);
    EXPECT_EQ(c.Code, ModuleDivisionGEP);
    EXPECT_EQ(c.CodeSecondaire, code) << professeur << " " << etablissement << " " << contrat;
  }
  EXPECT_EQ(TDivisionGEP::NombreArticles(base), 0u);
  // The network form: no teacher travels as ident 0, no establishment is an error.
  TypeDivisionGEP d = TDivisionGEP::InitialiserArticle(base);
  std::array<std::uint8_t, TailleReseauDivisionGEP> reseau{};
  std::string echec;
  EXPECT_TRUE(ConvertirVersReseau(GenreDivisionGEP, base, &d, reseau.data(), &echec)) << echec;
  d.Etablissement = 0;
  EXPECT_FALSE(ConvertirVersReseau(GenreDivisionGEP, base, &d, reseau.data(), &echec));
  EXPECT_EQ(echec, "Etablissement Inexistant");
}

// A part without a parent is deleted; a division whose establishment is missing takes the
// main one (none: it is deleted), a missing contract the empty contract.
TEST_F(DivisionsGEP, TheChecksCureOrDeleteWhatIsWrong) {
  const std::uint32_t parent = Division("TS1");
  const std::uint32_t partie = Division("TS1-G1", true);
  (void)Lien(false, parent, partie);
  const std::uint32_t orpheline = Division("TS2-G1", true);
  const std::uint32_t annexe = Etablissement("Annexe", "0751234B");
  const std::uint32_t b = Contrat("B");
  const std::uint32_t perdue = Division("TS3", false, annexe, b);
  ASSERT_TRUE(TEtablissement::Supprimer(base, annexe, false));
  ASSERT_TRUE(Table(GenreContrat)->AllerA(b));
  ASSERT_EQ(Table(GenreContrat)->SupprimerArticleCourant(), nullptr);  // straight: the division still names it

  std::string texte = VerifierTable(Table(GenreDivisionGEP), false);
  EXPECT_NE(texte.find("Partie de DivisionGEP sans divisionGEP "), std::string::npos) << texte;
  EXPECT_NE(texte.find("NumeroEtablissement"), std::string::npos) << texte;
  EXPECT_NE(texte.find("NumeroContrat"), std::string::npos) << texte;
  texte = VerifierTable(Table(GenreDivisionGEP), true);
  EXPECT_FALSE(TDivisionGEP::Existe(base, orpheline));
  EXPECT_TRUE(TDivisionGEP::Existe(base, partie));
  EXPECT_EQ(TDivisionGEP::DivisionParente(base, partie), parent);
  EXPECT_EQ(LuDivision(perdue).Etablissement, Principal());
  EXPECT_EQ(LuDivision(perdue).Contrat, Vide());
  EXPECT_EQ(VerifierTable(Table(GenreDivisionGEP), false), "");

  // Without a main establishment the re-pointing cannot cure: the division goes.
  const std::uint32_t autreAnnexe = Etablissement("Autre", "0751234C");
  const std::uint32_t sansEtablissement = Division("TS4", false, autreAnnexe);
  TNetGenre* etablissements = Table(GenreEtablissement);
  for (const std::uint32_t n : {autreAnnexe, Principal()}) {
    ASSERT_TRUE(etablissements->AllerA(n));
    ASSERT_EQ(etablissements->SupprimerArticleCourant(), nullptr);
  }
  (void)VerifierTable(Table(GenreDivisionGEP), true);
  EXPECT_FALSE(TDivisionGEP::Existe(base, sansEtablissement));
}

// A division's deletion clears its GEP students' division, deletes its parts, its group links,
// its division/MEF links and its GEP services; a step refused (a record naming it that nothing can
// delete) refuses the deletion and nothing of it stays. Checking only writes nothing.
TEST_F(DivisionsGEP, ADeletionCascadesInOneTransaction) {
  const std::uint32_t d = Division("1ES1");
  const std::uint32_t partie = Division("1ES1-G1", true);
  const std::uint32_t lienPartie = Lien(false, d, partie);
  const std::uint32_t lienGroupe = Lien(true, 9, d);
  const std::uint32_t autre = Division("1ES2");
  const std::uint32_t lienAutre = Lien(true, 9, autre);
  const std::uint32_t eleve = EleveGEP("Martin", d), eleveAutre = EleveGEP("Durand", autre);
  TypeRenvoiDivisionEssai renvoi;
  renvoi.Division = d;
  const std::uint32_t refus = Ajouter(GenreRenvoiDivisionEssai, &renvoi);
  TypeMEFGEP mef;
  EcrireTexteCourt(&mef.Code, LongueurCodeMEF, "2111");
  const std::uint32_t mefGEP = Ajouter(GenreMEFGEP, &mef);
  TypeRelationDivisionMEFGEP dm;
  dm.NumeroDivision = d;
  dm.NumeroMEF = mefGEP;
  const std::uint32_t lienMEF = Ajouter(GenreRelationDivisionMEFGEP, &dm);
  dm.NumeroDivision = autre;
  const std::uint32_t lienMEFAutre = Ajouter(GenreRelationDivisionMEFGEP, &dm);
  const std::uint32_t service = ServiceGEP(d);

  const auto avant = InstantaneGenres(base);
  TResultatParCode* r = nullptr;
  bool reussi = TDivisionGEP::Supprimer(base, d, false, &r);
  EXPECT_EQ(Refus(reussi, r), (TTroisCodes{ModuleDivisionGEP, 9, d}));
  EXPECT_EQ(InstantaneGenres(base), avant);

  ASSERT_TRUE(Table(GenreRenvoiDivisionEssai)->AllerA(refus));
  ASSERT_EQ(Table(GenreRenvoiDivisionEssai)->SupprimerArticleCourant(), nullptr);
  const auto sansService = InstantaneGenres(base);
  r = nullptr;
  EXPECT_TRUE(TDivisionGEP::Supprimer(base, d, false, &r, 1)) << Codes(r);
  EXPECT_EQ(InstantaneGenres(base), sansService);

  ASSERT_TRUE(TDivisionGEP::Supprimer(base, d, false, &r)) << Codes(r) << TexteResultat(r);
  EXPECT_FALSE(TDivisionGEP::Existe(base, d));
  EXPECT_FALSE(TDivisionGEP::Existe(base, partie));
  EXPECT_FALSE(TServiceGEP::Existe(base, service));
  EXPECT_FALSE(ExisteLien(lienPartie));
  EXPECT_FALSE(ExisteLien(lienGroupe));
  EXPECT_TRUE(ExisteLien(lienAutre));
  EXPECT_FALSE(Table(GenreRelationDivisionMEFGEP)->Existe(lienMEF));
  EXPECT_TRUE(Table(GenreRelationDivisionMEFGEP)->Existe(lienMEFAutre));
  EXPECT_EQ(DivisionDeEleveGEP(eleve), 0u);
  EXPECT_EQ(DivisionDeEleveGEP(eleveAutre), autre);
  // A missing division: 3.
  reussi = TDivisionGEP::ModifierNom(base, d, "X", &r);
  EXPECT_EQ(Refus(reussi, r), (TTroisCodes{ModuleDivisionGEP, 3, d}));
}

// The divisions of a GEP group, a part standing for its parent, sorted and each once; a part
// without parent is left out. The walk over the divisions skips the parts and goes on past
// them; the walk over a contract's divisions may delete the one it visits.
TEST_F(DivisionsGEP, GroupsPartsAndWalks) {
  const std::uint32_t b = Contrat("B");
  const std::uint32_t d1 = Division("TL1", false, 0, b), d2 = Division("TL2", false, 0, b);
  const std::uint32_t p1 = Division("TL1-G1", true), orpheline = Division("TL9-G1", true);
  const std::uint32_t d3 = Division("TL3");  // after the parts
  (void)Lien(false, d1, p1);
  for (const std::uint32_t d : {d2, p1, d1, orpheline}) (void)Lien(true, 5, d);
  (void)Lien(true, 6, d2);
  std::vector<std::uint32_t> divisions;
  EXPECT_TRUE(TDivisionGEP::DivisionsDeGroupeGEP(base, 5, divisions));
  EXPECT_EQ(divisions, (std::vector<std::uint32_t>{d1, d2}));
  divisions.clear();
  EXPECT_FALSE(TDivisionGEP::DivisionsDeGroupeGEP(base, 7, divisions));
  EXPECT_EQ(TDivisionGEP::DivisionParente(base, p1), d1);
  EXPECT_EQ(TDivisionGEP::DivisionParente(base, orpheline), 0u);
  EXPECT_EQ(TDivisionGEP::DivisionParente(base, d1), 0u);
  // Going to the parent: a part with a parent moves there; otherwise the current one stays.
  EXPECT_TRUE(TDivisionGEP::AllerADivisionParenteDe(base, p1));
  EXPECT_EQ(Courant(GenreDivisionGEP), d1);
  EXPECT_FALSE(TDivisionGEP::AllerADivisionParenteDe(base, orpheline));
  EXPECT_EQ(Courant(GenreDivisionGEP), orpheline);
  EXPECT_FALSE(TDivisionGEP::AllerADivisionParente(base));
  EXPECT_FALSE(TDivisionGEP::AllerADivisionParenteDe(base, d2));
  EXPECT_EQ(Courant(GenreDivisionGEP), d2);

  std::vector<std::uint32_t> vues;
  (void)TDivisionGEP::PourChaqueDivision(base, [&](std::uint32_t n) {
    vues.push_back(n);
    return false;
  });
  EXPECT_EQ(vues, (std::vector<std::uint32_t>{d1, d2, d3}));
  vues.clear();
  (void)TDivisionGEP::PourChaqueDivisionDeContrat(base, b, [&](std::uint32_t n) {
    vues.push_back(n);
    EXPECT_EQ(Courant(GenreDivisionGEP), n);
    Liberer(Table(GenreDivisionGEP)->SupprimerArticleCourant());
    return false;
  });
  EXPECT_EQ(vues, (std::vector<std::uint32_t>{d1, d2}));
}

TEST_F(DivisionsGEP, TheDumpNamesTheEstablishmentAndTheContract) {
  const std::uint32_t b = Contrat("B", "Privé sous contrat");
  const std::uint32_t d = Division("2NDE-B", false, 0, b);
  EXPECT_EQ(TDivisionGEP::Decrire(base, d, 1u, "", 0), Formater("DivisionGEP : N°%d;", {d}));
  EXPECT_EQ(TDivisionGEP::Decrire(base, d, 0u, "fin", 0), "DivisionGEP fin");
  EXPECT_EQ(TDivisionGEP::Decrire(base, 4242, ~0u, "", 2), DumpInconnu("DivisionGEP", 4242, 2, ""));
  EXPECT_EQ(TDivisionGEP::Decrire(base, d, (1u << 3) | (1u << 4) | (1u << 5) | (1u << 9) | (1u << 10), "", 0),
            "DivisionGEP : Nom = '2NDE-B'; Effectif = 20; Partie = " + MotBooleenDump(0) +
                "; Etablissement = BREVANOR; Contrat = Privé sous contrat;");
}

// A merge finds a division again by establishment, part flag and name, or creates it; one
// whose contract was not copied is left out; one whose principal teacher was not copied loses
// it, or, in a conversion, is left out.
TEST_F(DivisionsGEP, AMergeFindsCreatesOrLeavesOutEachDivision) {
  for (const std::uint8_t genre : {1, 3}) {
    SCOPED_TRACE(int(genre));
    TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
    TypeEtablissement e = TEtablissement::Initialiser();
    std::uint32_t etab = 0;
    ASSERT_EQ(TableDuGenre(autre, "ETABLISSEMENT")->Creer(&e, etab), nullptr);  // the same (empty) number
    TypeContrat vide;
    std::uint32_t contrat = 0;
    ASSERT_EQ(TableDuGenre(autre, "CONTRAT")->Creer(&vide, contrat), nullptr);
    const auto division = [&](const char* nom, std::uint32_t c, std::uint32_t professeur) {
      TypeDivisionGEP d;
      EcrireTexteCourt(&d.Nom, LargeurNomDivisionGEP, nom);
      d.Effectif = 31;
      d.Etablissement = etab;
      d.Contrat = c;
      d.NumeroProfPrincipal = professeur;
      std::uint32_t n = 0;
      EXPECT_EQ(TableDuGenre(autre, "DIVISIONGEP")->Creer(&d, n), nullptr);
    };
    const std::string suffixe = std::to_string(genre);
    const std::uint32_t existante = Division(("1A" + suffixe).c_str());
    division(("1a" + suffixe).c_str(), contrat, 0);
    division(("1B" + suffixe).c_str(), contrat, 0);
    division(("1C" + suffixe).c_str(), 4242, 0);
    division(("1D" + suffixe).c_str(), contrat, 77);
    const std::uint32_t avant = TDivisionGEP::NombreArticles(base);
    TResultat* r =
        FusionnerGenres(base, autre, {&GenreEtablissement, &GenreContrat, &GenreDivisionGEP}, 0, nullptr, genre);
    EXPECT_EQ(r, nullptr) << TexteResultat(r);
    Liberer(r);
    EXPECT_EQ(LuDivision(existante).Effectif, 20);  // found again, unchanged
    const std::uint32_t b = TDivisionGEP::NumeroParPartieNom(base, "1B" + suffixe, false);
    ASSERT_NE(b, 0u);
    EXPECT_EQ(LuDivision(b).Effectif, 31);
    EXPECT_EQ(LuDivision(b).Etablissement, Principal());
    EXPECT_EQ(TDivisionGEP::NumeroParPartieNom(base, "1C" + suffixe, false), 0u);
    const std::uint32_t d = TDivisionGEP::NumeroParPartieNom(base, "1D" + suffixe, false);
    EXPECT_EQ(d != 0, genre != 3);
    if (d != 0) {
      EXPECT_EQ(LuDivision(d).NumeroProfPrincipal, 0u);
    }
    EXPECT_EQ(TDivisionGEP::NombreArticles(base), avant + (genre == 3 ? 1 : 2));
    Liberer(autre);
  }
}

}  // namespace brevanor::test

namespace brevanor::test {

// The modifications accept 0 for the principal teacher, the establishment and the contract,
// refuse a reference that names nothing (11 with it) and a name already taken (4); every order
// of the kind in check-only mode leaves the base file as it was.
TEST_F(DivisionsGEP, ModificationsAcceptZeroAndRefuseATakenName) {
  const std::uint32_t d = Division("TS1");
  (void)Division("TS2");
  TResultatParCode* r = nullptr;
  for (const auto& [nom, modifier] : std::vector<std::pair<const char*, std::function<bool(std::uint32_t)>>>{
           {"teacher", [&](std::uint32_t v) { return TDivisionGEP::ModifierProfesseurGEP(base, d, v, &r); }},
           {"establishment", [&](std::uint32_t v) { return TDivisionGEP::ModifierEtablissement(base, d, v, &r); }},
           {"contract", [&](std::uint32_t v) { return TDivisionGEP::ModifierContrat(base, d, v, &r); }}}) {
    SCOPED_TRACE(nom);
    const bool reussi = modifier(4242);
    EXPECT_EQ(Refus(reussi, r), (TTroisCodes{ModuleDivisionGEP, 11, 4242}));
    r = nullptr;
    EXPECT_TRUE(modifier(0)) << Codes(r);
  }
  const TypeDivisionGEP lu = LuDivision(d);
  EXPECT_EQ(lu.Etablissement, 0u);
  EXPECT_EQ(lu.Contrat, 0u);
  ASSERT_TRUE(TDivisionGEP::ModifierEtablissement(base, d, Principal(), &r)) << Codes(r);
  const bool renomme = TDivisionGEP::ModifierNom(base, d, "ts2", &r);
  EXPECT_EQ(Refus(renomme, r), (TTroisCodes{ModuleDivisionGEP, 4, d}));
  // A creation wants a contract: 0 is refused there.
  TypeDivisionGEP m = TDivisionGEP::InitialiserArticle(base);
  EcrireTexteCourt(&m.Nom, LargeurNomDivisionGEP, "TS3");
  m.Contrat = 0;
  const bool cree = TDivisionGEP::CreerSurModele(base, m, &r);
  EXPECT_EQ(Refus(cree, r), (TTroisCodes{ModuleDivisionGEP, 97, 0}));
  // The array forms: each division of the array, a missing teacher refused for the first.
  const std::uint32_t e = Division("TS4");
  ASSERT_TRUE(TDivisionGEP::ModifierTraiteTableau(base, {d, e}, true, &r)) << Codes(r);
  EXPECT_EQ(LuDivision(d).Traite, 1);
  EXPECT_EQ(LuDivision(e).Traite, 1);
  const bool professeur = TDivisionGEP::ModifierProfesseurGEPTableau(base, {d, e}, 4242, &r);
  EXPECT_FALSE(professeur);
  EXPECT_NE(r, nullptr);
  Liberer(r);
  r = nullptr;
  EXPECT_TRUE(TDivisionGEP::ModifierProfesseurGEPTableau(base, {d, e}, 0, &r)) << Codes(r);
  auto tableau = CreerPossede<TArrayOfNumero>();
  auto ordres = OrdresDesGenres(base, {&GenreDivisionGEP}, 1, tableau.get());
  VerifierOrdresSansEcriture(base, Chemin(), ordres);
}

}  // namespace brevanor::test
