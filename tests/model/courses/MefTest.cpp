// MEF and GEP MEF: the stored records, codes unique case ignored, the MEFSTAT4 code check,
// the GEP MEF deletion with the records that name it (all or nothing, nothing written when
// checking only), the MEF orders on the generic pattern, the checks of stored records, the
// merge from another base and the reads and dumps.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/objects/Format.h"
#include "core/services/Qo.h"
#include "core/services/Verification.h"
#include "model/OutilsFusion.h"
#include "model/OutilsMef.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsRequetes.h"
#include "model/OutilsVerification.h"
#include "model/courses/Mef.h"
#include "model/orders/OrdresGenres.h"
#include "netbase/Fusion.h"
#include "netbase/Modes.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

using DM = DependanceMEFGEP;

std::string mefVerifier(TNetGenre* table, bool corriger) {
  return VerifierTableGenre(table, corriger);
}

void mefEcrire32(std::vector<std::uint8_t>& octets, std::size_t decalage, std::uint32_t v) {
  std::memcpy(octets.data() + decalage, &v, 4);
}
void mefEcrireTexte(std::vector<std::uint8_t>& octets, std::size_t decalage, const std::string& t) {
  octets[decalage] = static_cast<std::uint8_t>(t.size());
  std::memcpy(octets.data() + decalage + 1, t.data(), t.size());
}

}  // namespace

class MefEssai : public BaseMefEssai {};

// Both wire records, built by hand from their offsets: every field in place, the level and the
// GEP MEF as idents; a reference that names nothing refuses the record with its text.
TEST_F(MefEssai, WireRecordsHoldEveryFieldAtItsOffset) {
  (void)Niveau(1);
  const std::uint32_t niveau = Niveau(2);
  (void)MEFGEP("AUTRE");
  const std::uint32_t gep = MEFGEP("G1", "X");
  const std::uint32_t identNiveau = TNetQo::IdentDeNumeroDe(Table(*GenreParNom("NIVEAU")), niveau);
  const std::uint32_t identGEP = IdentMEFGEP(base, gep);
  ASSERT_NE(identGEP, 0u);

  std::vector<std::uint8_t> mef(TailleReseauMEF, 0);
  mefEcrire32(mef, 0, 77);
  mefEcrireTexte(mef, 4, "M12345678901");  // cut to 11
  mefEcrireTexte(mef, 16, "CODE01");
  mefEcrireTexte(mef, 23, "C2345");
  mefEcrireTexte(mef, 29, "LIB");
  mefEcrireTexte(mef, 36, "Seconde generale");
  mefEcrire32(mef, 80, identNiveau);
  mefEcrire32(mef, 84, identGEP);
  mefEcrire32(mef, 88, 28);
  mefEcrire32(mef, 92, 140);
  mef[96] = 1;
  mef[4] = 11;
  TypeMEF m;
  ASSERT_TRUE(ConvertirVersMemoire(GenreMEF, base, mef.data(), &m));
  EXPECT_EQ(m.Ident, 77u);
  EXPECT_EQ(LireTexteCourt(&m.Matricule), "M1234567890");
  EXPECT_EQ(LireTexteCourt(&m.Code), "CODE01");
  EXPECT_EQ(LireTexteCourt(&m.Code2), "C2345");
  EXPECT_EQ(LireTexteCourt(&m.LibelleLong), "Seconde generale");
  EXPECT_EQ(m.Niveau, niveau);
  EXPECT_EQ(m.MEFGEP, gep);
  EXPECT_EQ(m.EffectifParClasse, 28u);
  EXPECT_EQ(m.EffectifMEF, 140u);
  EXPECT_EQ(m.CreationManuelle, 1u);
  std::vector<std::uint8_t> retour(TailleReseauMEF, 0);
  ASSERT_TRUE(ConvertirVersReseau(GenreMEF, base, &m, retour.data()));
  EXPECT_EQ(retour, mef);

  mefEcrire32(mef, 84, 999);
  std::string echec;
  EXPECT_FALSE(ConvertirVersMemoire(GenreMEF, base, mef.data(), &m, &echec));
  EXPECT_EQ(echec, "MEF GEP Inexistante");
  mefEcrire32(mef, 84, 0);
  mefEcrire32(mef, 80, 999);
  EXPECT_FALSE(ConvertirVersMemoire(GenreMEF, base, mef.data(), &m, &echec));
  EXPECT_EQ(echec, "Niveau inexistant");

  std::vector<std::uint8_t> g(TailleReseauMEFGEP, 0);
  mefEcrire32(g, 0, 5);
  mefEcrireTexte(g, 16, "ABC");
  mefEcrireTexte(g, 23, "DE");
  mefEcrireTexte(g, 36, "Libelle long");
  mefEcrire32(g, 80, 31);
  mefEcrireTexte(g, 84, "2111");
  TypeMEFGEP lu;
  ASSERT_TRUE(ConvertirVersMemoire(GenreMEFGEP, base, g.data(), &lu));
  EXPECT_EQ(LireTexteCourt(&lu.Code2), "DE");
  EXPECT_EQ(lu.Effectif, 31u);
  EXPECT_EQ(LireTexteCourt(&lu.CodeMEFStat4), "2111");
  std::vector<std::uint8_t> gRetour(TailleReseauMEFGEP, 0);
  ASSERT_TRUE(ConvertirVersReseau(GenreMEFGEP, base, &lu, gRetour.data()));
  EXPECT_EQ(gRetour, g);

  // Through the base file: the GEP MEF is read before the MEF that names it.
  const std::uint32_t stocke = MEF("S", gep, niveau);
  const TypeMEF avant = LireMEF(stocke);
  Rouvrir();
  const TypeMEF apres = LireMEF(stocke);
  EXPECT_EQ(std::tie(avant.Ident, avant.Niveau, avant.MEFGEP, avant.EffectifParClasse),
            std::tie(apres.Ident, apres.Niveau, apres.MEFGEP, apres.EffectifParClasse));
  EXPECT_EQ(LireTexteCourt(&apres.LibelleLong), "Libelle S");
  EXPECT_TRUE(ChercherMEFGEPCodes(base, "g1", "x"));
}

// Codes differing only by case collide (37 with the existing number), in both kinds; the
// MEFSTAT4 code: empty always passes, unknown 96, a missing GEP MEF 3.
TEST_F(MefEssai, CodesAreUniqueCaseIgnoredAndTheMEFSTAT4CodeMustExist) {
  services.Stat4 = {"2111"};
  const std::uint32_t g = MEFGEP("2NDGT", "AB");
  TypeMEFGEP modele;
  EcrireTexteCourt(&modele.Code, LongueurCodeMEF, "2ndgt");
  EcrireTexteCourt(&modele.Code2, LongueurCode2MEF, "ab");
  TResultatParCode* r = nullptr;
  EXPECT_EQ(Code(CreerMEFGEPSurModele(base, modele, &r), r, ModuleMEFGEP), std::make_pair(37u, g));
  EcrireTexteCourt(&modele.Code2, LongueurCode2MEF, "ac");
  EXPECT_EQ(Code(CreerMEFGEPSurModele(base, modele, &r), r, ModuleMEFGEP), std::make_pair(0u, 0u));
  EXPECT_EQ(GetCode2MEFGEPCourant(base), "ac");

  ASSERT_TRUE(CreerMEF(base, "1ERES", "", "1S", "Premiere S", true, &r));
  Liberer(r);
  const std::uint32_t m = TypeQo::ArticleCourant(TMEF::Table(base)->Curseur());
  EXPECT_EQ(Code(CreerMEF(base, "1eres", "", "x", "x", false, &r), r, ModuleMEF), std::make_pair(37u, m));

  struct TCas {
    const char* Nom;
    std::uint32_t Cible;
    const char* Code;
    std::pair<std::uint32_t, std::uint32_t> Attendu;
    const char* Stocke;
  } cas[] = {
      {"a known code", g, "2111", {0, 0}, "2111"},
      {"an unknown code", g, "9999", {96, g}, "2111"},
      {"cut to 4, then known", g, "21119", {0, 0}, "2111"},
      {"the empty code", g, "", {0, 0}, ""},
      {"a missing GEP MEF", 99, "", {3, 99}, ""},
  };
  for (const TCas& c : cas) {
    EXPECT_EQ(Code(ModifierCodeMEFStat4MEFGEP(base, c.Cible, c.Code, &r), r, ModuleMEFGEP), c.Attendu) << c.Nom;
    TypeMEFGEP lu;
    ASSERT_TRUE(LireMEFGEP(base, g, lu));
    EXPECT_EQ(LireTexteCourt(&lu.CodeMEFStat4), c.Stocke) << c.Nom;
  }
  // Without the services no code is known.
  InstallerServicesMEF(contexte, 0, nullptr);
  EXPECT_EQ(Code(ModifierCodeMEFStat4MEFGEP(base, g, "2111", &r), r, ModuleMEFGEP), std::make_pair(96u, g));
}

class MefSuppressionGEP : public MefEssai {
 protected:
  void SetUp() override {
    MefEssai::SetUp();
    g = MEFGEP("G1");
    autre = MEFGEP("G2");
    for (const char* code : {"A", "B", "C"}) mefs.push_back(MEF(code, g));
    libre = MEF("D", autre);
    services.Dependants[DM::ElevesGEP0] = {{1, autre}};
    services.Dependants[DM::ElevesGEP1] = {{1, g}, {2, autre}};
    services.Dependants[DM::RelationsDivision] = {{10, g}, {11, autre}};
    services.Dependants[DM::RelationsMatiere] = {{20, g}};
  }
  std::pair<std::uint32_t, std::uint32_t> Supprimer(std::uint8_t mode) {
    TResultatParCode* r = nullptr;
    return Code(SupprimerMEFGEP(base, g, &r, mode), r, ModuleMEFGEP);
  }

  std::uint32_t g = 0, autre = 0, libre = 0;
  std::vector<std::uint32_t> mefs;
};

// Checking only changes nothing at all and tells that every step would pass; deleting empties
// the three MEFs and the GEP student's second reference and removes the links.
TEST_F(MefSuppressionGEP, DeletingEmptiesEveryReferenceAndCheckingOnlyChangesNothing) {
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  const auto dependants = services.Dependants;
  EXPECT_EQ(Supprimer(1), std::make_pair(0u, 0u));
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_EQ(services.Dependants, dependants);
  ASSERT_EQ(services.Appels.size(), 3u);  // the student's reference, the division and subject links
  for (const auto& [groupe, numeros, mode] : services.Appels) EXPECT_EQ(mode, 1u);
  services.Appels.clear();

  EXPECT_EQ(Supprimer(0), std::make_pair(0u, 0u));
  EXPECT_FALSE(ExisteMEFGEP(base, g));
  for (std::uint32_t m : mefs) EXPECT_EQ(LireMEF(m).MEFGEP, 0u) << m;
  EXPECT_EQ(LireMEF(libre).MEFGEP, autre);
  using P = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
  EXPECT_EQ(services.Dependants[DM::ElevesGEP0], (P{{1, autre}}));
  EXPECT_EQ(services.Dependants[DM::ElevesGEP1], (P{{1, 0}, {2, autre}}));
  EXPECT_EQ(services.Dependants[DM::RelationsDivision], (P{{11, autre}}));
  EXPECT_TRUE(services.Dependants[DM::RelationsMatiere].empty());
  EXPECT_TRUE(TMEF::ListeDeMEFGEP(base, g).empty());
}

// A step refused undoes the whole deletion (the MEFs keep their GEP MEF) and answers (51, 9, N)
// with the refusal attached.
TEST_F(MefSuppressionGEP, ARefusedStepUndoesTheWholeDeletion) {
  const std::vector<std::uint8_t> avant = InstantaneGenres(base);
  services.Refus = static_cast<int>(DM::RelationsMatiere);
  TResultatParCode* r = nullptr;
  EXPECT_FALSE(SupprimerMEFGEP(base, g, &r));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(Codes(r), (TTroisCodes{ModuleMEFGEP, 9, g}));
  const std::vector<TTroisCodes> sous = SousCodes(r);
  EXPECT_NE(std::find(sous.begin(), sous.end(), TTroisCodes{TFauxServicesMEF::ModuleRefus, 4, 20}), sous.end())
      << TexteResultat(r);
  Liberer(r);
  EXPECT_EQ(InstantaneGenres(base), avant);
  EXPECT_TRUE(ExisteMEFGEP(base, g));

  // With no services the kinds' own orders detach what names it, and the deletion goes through.
  InstallerServicesMEF(contexte, 0, nullptr);
  EXPECT_EQ(Supprimer(0), std::make_pair(0u, 0u));
  EXPECT_FALSE(ExisteMEFGEP(base, g));
  for (std::uint32_t m : mefs) EXPECT_EQ(LireMEF(m).MEFGEP, 0u) << m;
}

// The MEF orders are the generic ones: widths cut (Code2 to its 5 characters), references as
// idents in the request, a missing level or GEP MEF 11, a missing MEF 3; a new MEF takes
// the base's class head count.
TEST_F(MefEssai, MEFOrdersCutTheirTextsAndCheckTheirReferences) {
  EXPECT_EQ(DefautOrdresAbstraits(GenreMEF, OrdresAbstraitsMEF()), "");
  services.Effectif = 24;
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerMEF(base, "2NDE-GT", "ABCDEFG", "SECONDE", std::string(50, 'L'), true, &r)) << TexteResultat(r);
  Liberer(r);
  const std::uint32_t m = TypeQo::ArticleCourant(TMEF::Table(base)->Curseur());
  TypeMEF lu = LireMEF(m);
  EXPECT_EQ(LireTexteCourt(&lu.Code), "2NDE-G");
  EXPECT_EQ(LireTexteCourt(&lu.Code2), "ABCDE");
  EXPECT_EQ(LireTexteCourt(&lu.Libelle), "SECOND");
  EXPECT_EQ(LireTexteCourt(&lu.LibelleLong), std::string(40, 'L'));
  EXPECT_EQ(lu.EffectifParClasse, 24u);
  EXPECT_EQ(lu.CreationManuelle, 1u);

  const std::uint32_t niveau = Niveau(3);
  const std::uint32_t gep = MEFGEP("G");
  struct TCas {
    const char* Nom;
    std::function<bool(TResultatParCode**)> Ordre;
    std::pair<std::uint32_t, std::uint32_t> Attendu;
  } cas[] = {
      {"code2 cut to 5", [&](auto** res) { return ModifierCode2MEFN(base, m, "VWXYZ9", res); }, {0, 0}},
      {"a level", [&](auto** res) { return ModifierNiveauMEF(base, niveau, res); }, {0, 0}},
      {"a missing level", [&](auto** res) { return ModifierNiveauMEF(base, 99, res); }, {11, 99}},
      {"a GEP MEF", [&](auto** res) { return ModifierMEFGEPMEF(base, gep, res); }, {0, 0}},
      {"a missing GEP MEF", [&](auto** res) { return ModifierMEFGEPMEF(base, 77, res); }, {11, 77}},
      {"a label on a missing MEF", [&](auto** res) { return ModifierLibelleLongMEFN(base, 55, "x", res); }, {3, 55}},
      {"a head count on a missing MEF", [&](auto** res) { return ModifierEffectifMEFMEFN(base, 56, 1, res); },
       {3, 56}},
  };
  for (const TCas& c : cas) {
    ASSERT_TRUE(TMEF::Table(base)->AllerA(m));
    TResultatParCode* res = nullptr;
    EXPECT_EQ(Code(c.Ordre(&res), res, ModuleMEF), c.Attendu) << c.Nom;
  }
  lu = LireMEF(m);
  EXPECT_EQ(LireTexteCourt(&lu.Code2), "VWXYZ");
  EXPECT_EQ(lu.Niveau, niveau);
  EXPECT_EQ(lu.MEFGEP, gep);

  // The GEP MEF travels as its ident; one without ident sets the conversion flag (11).
  TPossede<TOrdreDBReseauModal> o(OrdreMEF(base, "TOrdreModifierMEFGEPMEF", 0, m));
  o->SetCardinal(0, gep);
  TPossede<TOrdreDBReseauModal> relu = RelireRequete(contexte, "TOrdreModifierMEFGEPMEF", OctetsRequete(contexte, o.get()));
  EXPECT_EQ(relu->GetCardinal(0), gep);
  EXPECT_FALSE(relu->GetErreurConversion());
  // An ident read that names nothing any more, a number written that has no ident.
  const std::vector<std::uint8_t> octets = OctetsRequete(contexte, o.get());
  ASSERT_TRUE(TMEF::Table(base)->AllerA(m));
  ASSERT_TRUE(ModifierMEFGEPMEF(base, 0, &r));
  ASSERT_TRUE(TableMEFGEP(base)->AllerA(gep));
  ASSERT_EQ(TableMEFGEP(base)->SupprimerArticleCourant(), nullptr);
  relu = RelireRequete(contexte, "TOrdreModifierMEFGEPMEF", octets);
  EXPECT_TRUE(relu->GetErreurConversion());
  o->SetCardinal(0, 500);
  (void)OctetsRequete(contexte, o.get());
  EXPECT_TRUE(o->GetErreurConversion());
  EXPECT_EQ(Codes(o->Executer()), (TTroisCodes{ModuleMEF, 11, NumeroAucun}));
  EXPECT_EQ(LireMEF(m).MEFGEP, 0u);
}

// Deleting a MEF detaches what names it through the services in the order's mode; with none
// installed, through the kinds that name it.
TEST_F(MefEssai, DeletingAMEFDetachesItsUsersOrRefuses) {
  const std::uint32_t m = MEF("A");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(TMEF::Table(base)->AllerA(m));
  EXPECT_EQ(Code(SupprimerMEF(base, &r, 1), r, ModuleMEF), std::make_pair(0u, 0u));
  EXPECT_TRUE(TMEF::Existe(base, m));
  services.RefuserMEF = true;
  EXPECT_EQ(Code(SupprimerMEF(base, &r), r, ModuleMEF), std::make_pair(9u, m));
  EXPECT_TRUE(TMEF::Existe(base, m));
  services.RefuserMEF = false;
  EXPECT_EQ(services.AppelsMEF, (std::vector<std::pair<std::uint32_t, std::uint8_t>>{{m, 1}, {m, 0}}));
  // With none installed, the kinds that name the MEF detach it themselves (here: nothing).
  InstallerServicesMEF(contexte, 0, nullptr);
  ASSERT_TRUE(TMEF::Table(base)->AllerA(m));
  EXPECT_EQ(Code(SupprimerMEF(base, &r), r, ModuleMEF), std::make_pair(0u, 0u));
  InstallerServicesMEF(contexte, 0, &services);
  EXPECT_FALSE(TMEF::Existe(base, m));
  EXPECT_EQ(services.AppelsMEF.size(), 2u);
}

// Stored records naming what is gone are reported, then corrected to none; a MEFSTAT4 code
// unknown is emptied; without services stored codes are kept. A record that cannot be
// corrected (a base open for reading) is reported as not deleted.
TEST_F(MefEssai, TheVerifiersClearBrokenReferences) {
  const std::uint32_t niveau = Niveau(1);
  const std::uint32_t gep = MEFGEP("G", "", "2111");
  const std::uint32_t m = MEF("A", gep, niveau);
  ASSERT_TRUE(Table(*GenreParNom("NIVEAU"))->AllerA(niveau));
  ASSERT_EQ(Table(*GenreParNom("NIVEAU"))->SupprimerArticleCourant(), nullptr);
  ASSERT_TRUE(TableMEFGEP(base)->AllerA(gep));
  ASSERT_EQ(TableMEFGEP(base)->SupprimerArticleCourant(), nullptr);
  const std::string dump = TMEF::DecrireArticle(base, m, 1u);
  EXPECT_EQ(dump, Formater("MEF : N°%d;", {m}));
  EXPECT_EQ(mefVerifier(TMEF::Table(base), false), "Erreur Verification Articles : MEF\r\nNumeroNiveau incorrect pour le MEF " +
                                                      dump + "\r\nNumeroMEFGEP incorrect pour le MEF " + dump);
  const std::string corrige = mefVerifier(TMEF::Table(base), true);
  EXPECT_NE(corrige.find("Affectation niveau par défaut pour le MEF " + dump), std::string::npos) << corrige;
  EXPECT_NE(corrige.find("Affectation MEFGEP par défaut pour le MEF " + dump), std::string::npos) << corrige;
  EXPECT_EQ(LireMEF(m).Niveau, 0u);
  EXPECT_EQ(LireMEF(m).MEFGEP, 0u);
  EXPECT_EQ(mefVerifier(TMEF::Table(base), true), "");

  const std::uint32_t g = MEFGEP("H", "", "9999");
  const std::string dumpG = DecrireMEFGEP(base, g, 1u);
  InstallerServicesMEF(contexte, 0, nullptr);
  EXPECT_EQ(mefVerifier(TableMEFGEP(base), true), "");
  InstallerServicesMEF(contexte, 0, &services);
  EXPECT_EQ(mefVerifier(TableMEFGEP(base), false),
            "Erreur Verification Articles : MEFGEP\r\nCodeMEFStat4 incorrect pour le MEFGEP " + dumpG);
  base->DefinirModeOuverture(GOF_LectureSeule);
  const std::string refuse = mefVerifier(TableMEFGEP(base), true);
  EXPECT_NE(refuse.find("Suppression impossible pour le MEFGEP" + dumpG), std::string::npos) << refuse;
  EXPECT_TRUE(ExisteMEFGEP(base, g));
  base->DefinirModeOuverture(0);
  const std::string texte = mefVerifier(TableMEFGEP(base), true);
  EXPECT_NE(texte.find("Correction CodeMEFStat4 pour le MEFGEP " + dumpG), std::string::npos) << texte;
  TypeMEFGEP lu;
  ASSERT_TRUE(LireMEFGEP(base, g, lu));
  EXPECT_EQ(lu.CodeMEFStat4.Longueur, 0u);
}

// The merge: a GEP MEF whose MEFSTAT4 code is unknown here is left out of a merge of kind 3
// and loses its code in the others; a MEF whose GEP MEF was not copied is left out of kind 3
// and loses the link in kind 1; records of the same codes are found again, nothing created.
TEST_F(MefEssai, TheMergeFollowsItsKind) {
  services.Stat4 = {"2111"};
  const std::uint32_t existant = MEFGEP("G1");
  struct TCas {
    std::uint8_t Genre;
    bool AvecGEP;   // the GEP MEF table merged first
    bool G9Copie;   // the GEP MEF of an unknown MEFSTAT4 code
    bool M9Copie;   // the MEF linked to it
  } cas[] = {{1, true, true, true}, {3, true, false, false}, {1, false, false, true}, {3, false, false, false}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(testing::Message() << int(c.Genre) << " " << c.AvecGEP);
    TNetBase* autre = BaseSourceFusion(contexte, reglages.Dossier());
    TypeMEFGEP g;
    EcrireTexteCourt(&g.Code, LongueurCodeMEF, "g1");
    const std::uint32_t sourceG1 = AjouterDans(autre, GenreMEFGEP, &g);
    EcrireTexteCourt(&g.Code, LongueurCodeMEF, "G9");
    EcrireTexteCourt(&g.CodeMEFStat4, LongueurCodeMEFStat4, "7777");
    const std::uint32_t sourceG9 = AjouterDans(autre, GenreMEFGEP, &g);
    TypeMEF m;
    EcrireTexteCourt(&m.Code, LongueurCodeMEF, "M1");
    m.MEFGEP = sourceG1;
    m.EffectifParClasse = 17;
    (void)AjouterDans(autre, GenreMEF, &m);
    EcrireTexteCourt(&m.Code, LongueurCodeMEF, "M9");
    m.MEFGEP = sourceG9;
    (void)AjouterDans(autre, GenreMEF, &m);

    TResultat* r = c.AvecGEP ? FusionnerGenres(base, autre, {&GenreMEFGEP, &GenreMEF}, 0, nullptr, c.Genre)
                             : FusionnerGenres(base, autre, {&GenreMEF}, 0, nullptr, c.Genre);
    EXPECT_EQ(r, nullptr) << TexteResultat(r);
    Liberer(r);
    ASSERT_EQ(TMEF::ChercherCodes(base, "m1", ""), c.AvecGEP || c.Genre == 1);
    if (c.AvecGEP || c.Genre == 1) {
      const std::uint32_t m1 = TypeQo::ArticleCourant(TMEF::Table(base)->Curseur());
      EXPECT_EQ(LireMEF(m1).MEFGEP, c.AvecGEP ? existant : 0u);
      EXPECT_EQ(LireMEF(m1).EffectifParClasse, 17u);
    }
    std::uint32_t g9 = 0;
    ASSERT_EQ(ChercherMEFGEPCodes(base, "G9", ""), c.G9Copie);
    if (c.G9Copie) {
      g9 = TypeQo::ArticleCourant(TableMEFGEP(base)->Curseur());
      TypeMEFGEP lu;
      ASSERT_TRUE(LireMEFGEP(base, g9, lu));
      EXPECT_EQ(lu.CodeMEFStat4.Longueur, 0u);
    }
    ASSERT_EQ(TMEF::ChercherCodes(base, "M9", ""), c.M9Copie);
    if (c.M9Copie) {
      EXPECT_EQ(LireMEF(TypeQo::ArticleCourant(TMEF::Table(base)->Curseur())).MEFGEP, g9);
    }
    // Cleared for the next case.
    for (const char* code : {"M1", "M9"})
      if (TMEF::ChercherCodes(base, code, "")) {
        ASSERT_EQ(TMEF::Table(base)->SupprimerArticleCourant(), nullptr);
      }
    if (g9 != 0) {
      ASSERT_TRUE(TableMEFGEP(base)->AllerA(g9));
      ASSERT_EQ(TableMEFGEP(base)->SupprimerArticleCourant(), nullptr);
    }
    EXPECT_EQ(NombreMEFGEP(base), 1u);
    Liberer(autre);
  }
}

// The reads: lists by GEP MEF and level in index order, no empty article even for a record
// with empty codes, the code list of index positions, the labels, the texts and dumps.
TEST_F(MefEssai, ReadsListsAndDumps) {
  services.Stat4 = {"2111"};
  const std::uint32_t n1 = Niveau(1);
  const std::uint32_t g = MEFGEP("G", "", "2111");
  const std::uint32_t vide = MEF("", 0, 0);
  const std::uint32_t b = MEF("B", g, n1);
  const std::uint32_t a = MEF("A", g, n1);
  EXPECT_EQ(TMEF::NumeroVide(), 0u);
  EXPECT_EQ(NumeroMEFGEPVide(), 0u);
  EXPECT_TRUE(TMEF::ChercherCodes(base, "", ""));
  EXPECT_EQ(TypeQo::ArticleCourant(TMEF::Table(base)->Curseur()), vide);
  EXPECT_EQ(TMEF::ListeDeMEFGEP(base, g), (std::vector<std::uint32_t>{b, a}));
  EXPECT_EQ(TMEF::ListeDeNiveau(base, n1), (std::vector<std::uint32_t>{a, b}));  // by code within the level
  EXPECT_EQ(TMEF::TexteListe(base, std::vector<std::uint32_t>{3, 2}), "B, A");
  const auto liste = TMEF::RemplirListe(base);
  ASSERT_EQ(liste.size(), 3u);
  EXPECT_EQ(liste[0], std::make_pair(std::string("Libelle "), vide));
  EXPECT_EQ(liste[1], std::make_pair(std::string("Libelle A"), a));
  EXPECT_TRUE(TMEF::ChercherLibelleLong(base, "LIBELLE b"));
  EXPECT_EQ(TypeQo::ArticleCourant(TMEF::Table(base)->Curseur()), b);
  EXPECT_EQ(TMEF::GetCodeCourant(base) + TMEF::GetLibelleLongCourant(base), "BLibelle B");
  EXPECT_FALSE(TMEF::ChercherLibelleLong(base, "Libelle Z"));
  services.AvecClasse = {a};
  EXPECT_TRUE(TMEF::SansClasse(base));
  ASSERT_TRUE(TMEF::Table(base)->AllerA(a));
  EXPECT_FALSE(TMEF::SansClasse(base));
  std::uint32_t minimum = 100;
  (void)TMEF::PlusPetitEffectifParClasse(base, a, minimum);
  EXPECT_EQ(minimum, 30u);
  std::vector<std::uint32_t> liees;
  EXPECT_EQ(ListeMEFGEPDeCodeMEFStat4(base, "21119", liees), 1u);
  EXPECT_EQ(liees, std::vector<std::uint32_t>{g});
  EXPECT_EQ(TMEF::TexteNiveau(base, a), "Niveau " + std::to_string(n1));
  EXPECT_EQ(TMEF::TexteNiveau(base, vide), "");
  EXPECT_EQ(TMEF::TexteEffectifParClasse(base, 999), "-");
  EXPECT_EQ(TMEF::GetCode(base, 999), "");

  EXPECT_EQ(DecrireMEFGEP(base, 42, ~0u, "fin", 8), "        MEFGEP N°42 inconnu fin");
  EXPECT_EQ(TMEF::DecrireArticle(base, 42, 1u, "", 5), "     MEF N°42 inconnu");
  EXPECT_EQ(DecrireMEFGEP(base, g, (1u << 4) | (1u << 9), "x", 0, 1),
            "MEFGEP : Code = 'G'; CodeMEFStat4 = '2111'; x\r\n  MEFSTAT4 2111");
  EXPECT_EQ(TMEF::DecrireArticle(base, a, (1u << 4) | (1u << 8) | (1u << 9) | (1u << 12)),
            "MEF : Code = 'A'; Niveau = " + std::to_string(n1) + "; MEFGEP = " + std::to_string(g) +
                "; CreationManuelle = " + MotBooleenDump(0) + ";");
}
