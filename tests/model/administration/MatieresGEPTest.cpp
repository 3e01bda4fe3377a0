// GEP subjects and their links: the keys per establishment (empty values
// included), the creation's establishment check and the establishment order's,
// the older layout, the deletion with what names the subject, the check of the
// establishment, the merge by code then matricule; the links' keys, the change
// of a MEF link's GEP subject, the choice of the subject of a GEP subject and
// the deletions that take the links with them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "model/OutilsChaqueOrdre.h"
#include "model/OutilsFusion.h"
#include "model/OutilsReferencesGEP.h"
#include "model/administration/MatieresGEP.h"
#include "model/administration/ModalitesGEP.h"
#include "model/administration/RelationsMatieresGEP.h"
#include "model/administration/ServicesGEP.h"
#include "model/courses/Mef.h"
#include "model/orders/ProceduresGenres.h"
#include "model/reference/Matieres.h"

namespace brevanor::test {

class MatieresGEP : public BaseReferencesGEP {
 protected:
  std::uint32_t Principal() { return TEtablissement::NumeroPrincipal(base); }
  std::uint32_t MatiereGEP(std::string_view code, std::string_view matricule, std::uint32_t etablissement = 0) {
    TypeMatiereGEP m = TMatiereGEP::InitialiserArticle(base);
    EcrireTexteCourt(&m.Code, LargeurCodeMatiereGEP, code);
    EcrireTexteCourt(&m.Matricule, LargeurMatriculeMatiereGEP, matricule);
    EcrireTexteCourt(&m.Libelle, LargeurLibelleMatiereGEP, "Libellé");
    if (etablissement != 0) m.Etablissement = etablissement;
    return Ajouter(GenreMatiereGEP, &m);
  }
  std::uint32_t MEFGEP(std::string_view code) {
    TypeMEFGEP m;
    EcrireTexteCourt(&m.Code, 6, code);
    return Ajouter(GenreMEFGEP, &m);
  }
  std::uint32_t LienMatiere(std::uint32_t matiere, std::uint32_t matiereGEP) {
    TypeRelationMatiereMatiereGEP l;
    l.Matiere = matiere;
    l.MatiereGEP = matiereGEP;
    return Ajouter(GenreRelationMatiereMatiereGEP, &l);
  }
  std::uint32_t LienMEF(std::uint32_t matiereGEP, std::uint32_t mef, std::uint8_t modalite) {
    TypeRelationMatiereMEFGEP l;
    l.MatiereGEP = matiereGEP;
    l.MEFGEP = mef;
    l.ModaliteDElection = modalite;
    return Ajouter(GenreRelationMatiereMEFGEP, &l);
  }
  // The refusal of a procedure run on a result variable of its own.
  static TTroisCodes Refus(const std::function<bool(TResultatParCode **)> &procedure) {
    TResultatParCode *r = nullptr;
    EXPECT_FALSE(procedure(&r));
    const TTroisCodes c = Codes(r);
    Liberer(r);
    return c;
  }
};

// (establishment, code, matricule) against a subject of the main establishment
// coded "MATH" with the matricule "000100".
TEST_F(MatieresGEP, CodesAndMatriculesAreUniquePerEstablishment) {
  const std::uint32_t annexe = Etablissement("Annexe", "0751234B");
  const std::uint32_t premiere = MatiereGEP("MATH", "000100");
  const std::uint32_t vide = MatiereGEP("", "000200");
  for (const auto &[etablissement, code, matricule, refus] :
       std::vector<std::tuple<std::uint32_t, std::string, std::string, TTroisCodes>>{
           {0, "math", "000999", {ModuleMatiereGEP, 37, premiere}},
           {0, "FRAN", "000100", {ModuleMatiereGEP, 37, premiere}},
           {0, "", "000300", {ModuleMatiereGEP, 37, vide}},
           {4242, "ANGL", "000400", {ModuleMatiereGEP, 85, 4242}},
           {annexe, "MATH", "000100", {}},
           {annexe, "", "000200", {}}}) {
    SCOPED_TRACE(code + "/" + matricule);
    TypeMatiereGEP m = TMatiereGEP::InitialiserArticle(base);
    if (etablissement != 0) m.Etablissement = etablissement;
    EcrireTexteCourt(&m.Code, LargeurCodeMatiereGEP, code);
    EcrireTexteCourt(&m.Matricule, LargeurMatriculeMatiereGEP, matricule);
    TResultatParCode *r = nullptr;
    if (refus == TTroisCodes{}) {
      EXPECT_TRUE(TMatiereGEP::CreerSurModele(base, m, &r)) << Codes(r);
      EXPECT_TRUE(TMatiereGEP::EstDEtablissement(base, Courant(GenreMatiereGEP), annexe));
    } else {
      EXPECT_EQ(Refus([&](TResultatParCode **e) { return TMatiereGEP::CreerSurModele(base, m, e); }), refus);
    }
  }
  EXPECT_TRUE(TMatiereGEP::ChercherParCode(base, annexe, "Math"));
  EXPECT_EQ(TMatiereGEP::ListeDEtablissement(base, Principal()), (std::vector<std::uint32_t>{vide, premiere}));
  // A change onto a taken code is refused by the key.
  EXPECT_EQ(
      Refus([&](TResultatParCode **e) { return TMatiereGEP::ModifierCode(base, vide, "MATH", e); }).CodeSecondaire, 4u);
}

// The establishment order checks its establishment as the creation does;
// checking only changes nothing.
TEST_F(MatieresGEP, TheEstablishmentOrderWantsAnEstablishment) {
  const std::uint32_t annexe = Etablissement("Annexe", "0751234B");
  const std::uint32_t m = MatiereGEP("MATH", "000100");
  TResultatParCode *r = nullptr;
  EXPECT_EQ(Refus([&](TResultatParCode **e) { return TMatiereGEP::ModifierEtablissement(base, m, 4242, e); }),
            (TTroisCodes{ModuleMatiereGEP, 11, 4242}));
  EXPECT_EQ(Refus([&](TResultatParCode **e) { return TMatiereGEP::ModifierEtablissement(base, 777, annexe, e); }),
            (TTroisCodes{ModuleMatiereGEP, 3, 777}));
  ASSERT_TRUE(TMatiereGEP::ModifierEtablissement(base, m, annexe, &r, 1)) << Codes(r);
  EXPECT_EQ(TMatiereGEP::GetEtablissement(base, m), Principal());
  ASSERT_TRUE(TMatiereGEP::ModifierEtablissement(base, m, annexe, &r)) << Codes(r);
  EXPECT_EQ(TMatiereGEP::GetEtablissement(base, m), annexe);
}

// Before 11.0 the record has no establishment: every GEP subject is read into
// the main one.
TEST_F(MatieresGEP, OlderLayoutGoesToTheMainEstablishment) {
  for (const auto &[majeur, etablissementLu] : std::vector<std::tuple<int, bool>>{{10, false}, {13, true}}) {
    SCOPED_TRACE(majeur);
    OuvrirEnVersion(majeur, 0, 0);
    (void)Etablissement("BREVANOR", "", 0);
    const std::uint32_t annexe = Etablissement("Annexe", "0751234B");
    (void)MatiereGEP("MATH", "000100", annexe);
    ASSERT_EQ(base->EcrireFichiers(nullptr), nullptr);
    OuvrirEnVersion(majeur, 0, 0);
    TResultat *r = base->LireFichiers(nullptr);
    ASSERT_EQ(r, nullptr) << TexteResultat(r);
    const std::uint32_t lu = TMatiereGEP::ListeDEtablissement(base, etablissementLu ? 2 : Principal()).at(0);
    EXPECT_EQ(TMatiereGEP::GetCode(base, lu), "MATH");
    EXPECT_EQ(TEtablissement::GetNumeroRNE(base, TMatiereGEP::GetEtablissement(base, lu)),
              etablissementLu ? "0751234B" : "");
  }
}

// The deletion takes the MEF links always, the subject links only when asked;
// checking only takes nothing; every order of the kinds in check-only mode
// leaves the base file as it was.
TEST_F(MatieresGEP, ADeletionTakesWhatNamesTheSubject) {
  const std::uint32_t matiere = AjouterMatiere("Mathématiques");
  const std::uint32_t mef = MEFGEP("2NDE");
  for (const bool liensMatieres : {true, false}) {
    SCOPED_TRACE(liensMatieres);
    const std::uint32_t m = MatiereGEP(liensMatieres ? "M2" : "M1", liensMatieres ? "2" : "1");
    const std::uint32_t lienMatiere = LienMatiere(matiere, m);
    const std::uint32_t lienMEF = LienMEF(m, mef, 2);
    TResultatParCode *r = nullptr;
    ASSERT_TRUE(TMatiereGEP::Supprimer(base, m, liensMatieres, &r, 1)) << Codes(r);
    EXPECT_TRUE(TMatiereGEP::Existe(base, m));
    EXPECT_TRUE(Table(GenreRelationMatiereMEFGEP)->Existe(lienMEF));
    ASSERT_TRUE(TMatiereGEP::Supprimer(base, m, liensMatieres, &r)) << Codes(r);
    EXPECT_FALSE(TMatiereGEP::Existe(base, m));
    EXPECT_FALSE(Table(GenreRelationMatiereMEFGEP)->Existe(lienMEF));
    EXPECT_EQ(Table(GenreRelationMatiereMatiereGEP)->Existe(lienMatiere), !liensMatieres);
  }
  const std::uint32_t m = MatiereGEP("M3", "3");
  (void)LienMatiere(AjouterMatiere("Physique"), m);
  (void)LienMEF(m, mef, 4);
  // A GEP service of the subject goes with it.
  TypeModaliteGEP modalite;
  TypeDivisionGEP d = TDivisionGEP::InitialiserArticle(base);
  TypeServiceGEP s = TServiceGEP::InitialiserArticle(base);
  s.MatiereGEP = m;
  s.ModaliteGEP = Ajouter(GenreModaliteGEP, &modalite);
  s.GroupeOuDivision = Ajouter(GenreDivisionGEP, &d);
  const std::uint32_t service = Ajouter(GenreServiceGEP, &s);
  auto tableau = CreerPossede<TArrayOfNumero>();
  auto ordres = OrdresDesGenres(base, {&GenreMatiereGEP, &GenreRelationMatiereMatiereGEP, &GenreRelationMatiereMEFGEP},
                                1, tableau.get());
  VerifierOrdresSansEcriture(base, Chemin(), ordres);
  TResultatParCode *r = nullptr;
  ASSERT_TRUE(TMatiereGEP::Supprimer(base, m, false, &r)) << Codes(r);
  EXPECT_FALSE(TServiceGEP::Existe(base, service));
}

// A source GEP subject is found again by its code, else by its matricule, in the translated
// establishment; else it is created.
TEST_F(MatieresGEP, AMergeFindsByCodeThenMatricule) {
  TNetBase *autre = BaseSourceFusion(contexte, reglages.Dossier());
  TypeEtablissement e = TEtablissement::Initialiser();
  std::uint32_t etab = 0;
  ASSERT_EQ(TableDuGenre(autre, "ETABLISSEMENT")->Creer(&e, etab), nullptr);
  const auto source = [&](const char *code, const char *matricule, const char *libelle) {
    TypeMatiereGEP m;
    m.Etablissement = etab;
    EcrireTexteCourt(&m.Code, LargeurCodeMatiereGEP, code);
    EcrireTexteCourt(&m.Matricule, LargeurMatriculeMatiereGEP, matricule);
    EcrireTexteCourt(&m.Libelle, LargeurLibelleMatiereGEP, libelle);
    std::uint32_t n = 0;
    EXPECT_EQ(TableDuGenre(autre, "MATIEREGEP")->Creer(&m, n), nullptr);
  };
  const std::uint32_t parCode = MatiereGEP("MATH", "1"), parMatricule = MatiereGEP("FRAN", "2");
  source("math", "9", "Source 1");
  source("XXXX", "2", "Source 2");
  source("ANGL", "3", "Source 3");
  TResultat *r = FusionnerGenres(base, autre, {&GenreEtablissement, &GenreMatiereGEP}, 0, nullptr, 1);
  EXPECT_EQ(r, nullptr) << TexteResultat(r);
  Liberer(r);
  EXPECT_EQ(TMatiereGEP::Nombre(base), 3u);
  EXPECT_EQ(TMatiereGEP::GetLibelle(base, parCode), "Libellé");
  EXPECT_EQ(TMatiereGEP::GetCode(base, parMatricule), "FRAN");
  ASSERT_TRUE(TMatiereGEP::ChercherParCode(base, Principal(), "ANGL"));
  EXPECT_EQ(TMatiereGEP::GetLibelle(base, Courant(GenreMatiereGEP)), "Source 3");
  Liberer(autre);
}

// A GEP subject whose establishment went is moved to the main one; with no main
// establishment either it goes with its links.
TEST_F(MatieresGEP, TheCheckMovesThenDeletes) {
  const std::uint32_t annexe = Etablissement("Annexe", "0751234B");
  const std::uint32_t m = MatiereGEP("MATH", "000100", annexe);
  TNetGenre *etablissements = Table(GenreEtablissement);
  ASSERT_TRUE(etablissements->AllerA(annexe));
  ASSERT_EQ(etablissements->SupprimerArticleCourant(), nullptr);
  std::string texte = VerifierTable(Table(GenreMatiereGEP), false);
  EXPECT_NE(texte.find("NumeroEtablissement incorrect pour le MatiereGEP "), std::string::npos) << texte;
  texte = VerifierTable(Table(GenreMatiereGEP), true);
  EXPECT_NE(texte.find("Correction NumeroEtablissement pour le MatiereGEP "), std::string::npos) << texte;
  EXPECT_EQ(TMatiereGEP::GetEtablissement(base, m), Principal());

  const std::uint32_t lien = LienMatiere(AjouterMatiere("Maths"), m);
  ASSERT_TRUE(etablissements->AllerA(Principal()));
  ASSERT_EQ(etablissements->SupprimerArticleCourant(), nullptr);
  texte = VerifierTable(Table(GenreMatiereGEP), true);
  EXPECT_NE(texte.find("Suppression du MatiereGEP"), std::string::npos) << texte;
  EXPECT_FALSE(TMatiereGEP::Existe(base, m));
  EXPECT_FALSE(Table(GenreRelationMatiereMatiereGEP)->Existe(lien));
}

TEST_F(MatieresGEP, LinksHaveTheirKeys) {
  const std::uint32_t matiere = AjouterMatiere("Maths");
  const std::uint32_t m = MatiereGEP("MATH", "1"), autre = MatiereGEP("PHYS", "2");
  const std::uint32_t mef = MEFGEP("2NDE");
  TResultatParCode *r = nullptr;
  ASSERT_TRUE(TRelationMatiereMatiereGEP::Creer(base, matiere, m, "MATH", "1", &r)) << Codes(r);
  const std::uint32_t lien = Courant(GenreRelationMatiereMatiereGEP);
  EXPECT_EQ(Refus([&](TResultatParCode **e) { return TRelationMatiereMatiereGEP::Creer(base, matiere, m, "", "", e); }),
            (TTroisCodes{ModuleRelationMatiereMatiereGEP, 37, lien}));
  // Either end may be 0 at creation (the check deletes such a link).
  ASSERT_TRUE(TRelationMatiereMatiereGEP::Creer(base, 0, autre, "", "", &r)) << Codes(r);
  const std::uint32_t sansMatiere = Courant(GenreRelationMatiereMatiereGEP);
  EXPECT_EQ(Refus([&](TResultatParCode **e) {
              return TRelationMatiereMatiereGEP::Creer(base, 999, autre, "", "", e);
            }).CodeSecondaire,
            27u);
  (void)VerifierTable(Table(GenreRelationMatiereMatiereGEP), true);
  EXPECT_FALSE(Table(GenreRelationMatiereMatiereGEP)->Existe(sansMatiere));
  EXPECT_TRUE(Table(GenreRelationMatiereMatiereGEP)->Existe(lien));

  // One GEP subject in one MEF under two election modes: two links; the same
  // triple twice 37.
  ASSERT_TRUE(TRelationMatiereMEFGEP::Creer(base, m, mef, 2, &r)) << Codes(r);
  const std::uint32_t obligatoire = Courant(GenreRelationMatiereMEFGEP);
  ASSERT_TRUE(TRelationMatiereMEFGEP::Creer(base, m, mef, 3, &r)) << Codes(r);
  ASSERT_TRUE(TRelationMatiereMEFGEP::Creer(base, autre, mef, 2, &r)) << Codes(r);
  const std::uint32_t physique = Courant(GenreRelationMatiereMEFGEP);
  EXPECT_EQ(Refus([&](TResultatParCode **e) { return TRelationMatiereMEFGEP::Creer(base, m, mef, 2, e); }),
            (TTroisCodes{ModuleRelationMatiereMEFGEP, 37, obligatoire}));
  EXPECT_EQ(
      Refus([&](TResultatParCode **e) { return TRelationMatiereMEFGEP::Creer(base, m, 999, 1, e, 1); }).CodeSecondaire,
      26u);
  EXPECT_EQ(
      Refus([&](TResultatParCode **e) { return TRelationMatiereMEFGEP::Creer(base, 0, mef, 1, e); }).CodeSecondaire,
      27u);
  EXPECT_EQ(TRelationMatiereMEFGEP::Nombre(base), 3u);
  EXPECT_EQ(TRelationMatiereMEFGEP::PremiereModalite(base, m, mef, false), 2u);
  (void)LienMEF(m, mef, 1);
  EXPECT_EQ(TRelationMatiereMEFGEP::PremiereModalite(base, m, mef, false), 1u);
  EXPECT_EQ(TRelationMatiereMEFGEP::PremiereModalite(base, m, mef, true), 2u);
  // The physics link moved onto the existing (MATH, 2NDE, 2): the write is
  // refused (4); a missing GEP subject 11.
  EXPECT_EQ(Refus([&](TResultatParCode **e) {
              return TRelationMatiereMEFGEP::ModifierMatiereTableau(base, {physique}, m, e);
            }).CodeSecondaire,
            4u);
  TResultatParCode *r2 = nullptr;
  EXPECT_FALSE(ExecuterSurArticleGenre(GenreRelationMatiereMEFGEP, base, "TOrdreModifierMatiereRelationMatiereMEFGEP",
                                       physique, &r2, 0, [](TOrdreDBReseauModal *o) { o->SetCardinal(0, 999); }));
  EXPECT_EQ(Codes(r2), (TTroisCodes{ModuleRelationMatiereMEFGEP, 11, 999}));
  Liberer(r2);
  TypeRelationMatiereMEFGEP lu;
  ASSERT_TRUE(TRelationMatiereMEFGEP::LireArticle(base, physique, lu));
  EXPECT_EQ(lu.MatiereGEP, autre);
  // Deleting the GEP MEF or the subject takes their links.
  ASSERT_TRUE(ExecuterSurArticleGenre(GenreMatiere, base, "TOrdreSupprimerMatiere", matiere, &r, 0)) << Codes(r);
  EXPECT_FALSE(Table(GenreRelationMatiereMatiereGEP)->Existe(lien));
}

// The subject labelled as the GEP subject's code (blanks ignored) wins, else
// the first linked.
TEST_F(MatieresGEP, TheSubjectOfAGEPSubject) {
  const std::uint32_t m = MatiereGEP("ANGL", "1");
  EXPECT_EQ(TRelationMatiereMatiereGEP::MatiereDeMatiereGEP(base, m), 0u);
  const std::uint32_t anglais = AjouterMatiere("Anglais"), court = AjouterMatiere(" ANGL ");
  (void)LienMatiere(anglais, m);
  EXPECT_EQ(TRelationMatiereMatiereGEP::MatiereDeMatiereGEP(base, m), anglais);
  (void)LienMatiere(court, m);
  EXPECT_EQ(TRelationMatiereMatiereGEP::MatiereDeMatiereGEP(base, m), court);
  const std::uint32_t annexe = Etablissement("Annexe", "0751234B");
  const std::uint32_t autre = MatiereGEP("ANGL", "1", annexe);
  (void)LienMatiere(anglais, autre);
  EXPECT_EQ(TRelationMatiereMatiereGEP::MatiereGEPDeMatiere(base, anglais, annexe), autre);
  EXPECT_EQ(TRelationMatiereMatiereGEP::MatiereGEPDeMatiere(base, anglais, Principal()), m);
}

// The current-record forms read and change the record the table stands on; the
// establishment walk keeps the position and survives the deletion of the
// subject it is given.
TEST_F(MatieresGEP, CurrentRecordFormsAndTheEstablishmentWalk) {
  const std::uint32_t annexe = Etablissement("Annexe", "0751234B");
  const std::uint32_t fran = MatiereGEP("FRAN", "000200");
  const std::uint32_t math = MatiereGEP("MATH", "000100");
  const std::uint32_t autre = MatiereGEP("MATH", "000100", annexe);
  TNetGenre *t = TMatiereGEP::Table(base);
  EXPECT_FALSE(TMatiereGEP::ModifierCodeCourant(base, "X")) << "no current record";
  ASSERT_TRUE(TMatiereGEP::ChercherParIdent(base, TMatiereGEP::GetIdent(base, math)));
  EXPECT_EQ(TMatiereGEP::GetCodeCourant(base), "MATH");
  EXPECT_EQ(TMatiereGEP::GetMatriculeCourant(base), "000100");
  EXPECT_TRUE(TMatiereGEP::ModifierLibelleCourant(base, std::string(30, 'L')));
  EXPECT_TRUE(TMatiereGEP::ModifierLibelleLongCourant(base, "Mathématiques"));
  EXPECT_TRUE(TMatiereGEP::ModifierETPCourant(base, true));
  EXPECT_EQ(TMatiereGEP::GetLibelleCourant(base), std::string(25, 'L'));
  EXPECT_EQ(TMatiereGEP::GetLibelleLong(base, math), "Mathématiques");
  EXPECT_EQ(TMatiereGEP::GetLibelleLongCourant(base), "Mathématiques");
  EXPECT_EQ(Refus([&](TResultatParCode **r) { return TMatiereGEP::ModifierCodeCourant(base, "FRAN", r); }),
            (TTroisCodes{ModuleMatiereGEP, 4, math}));
  EXPECT_EQ(TMatiereGEP::DecrireCourant(base, (1u << 0) | (1u << 4) | (1u << 7)),
            "MatiereGEP : N°" + std::to_string(math) + "; Code = 'MATH'; ETP = " + MotBooleenDump(1) + ";");
  EXPECT_FALSE(TMatiereGEP::ChercherParIdent(base, 0));
  EXPECT_EQ(TMatiereGEP::EtablissementParDefaut(base), Principal());

  TFiltreMatiereGEP filtre{base, annexe};
  ASSERT_TRUE(t->AllerA(autre));
  EXPECT_TRUE(FiltreMatiereGEPDEtablissement(&filtre));
  EXPECT_FALSE(FiltreMatiereGEPParETP(&(filtre = {base, 1})));
  ASSERT_TRUE(t->AllerA(math));
  EXPECT_TRUE(FiltreMatiereGEPParETP(&filtre));

  ASSERT_TRUE(t->AllerA(autre));
  std::vector<std::uint32_t> vus;
  EXPECT_FALSE(TMatiereGEP::ParcourirDEtablissement(base, Principal(), [&](std::uint32_t n) {
    vus.push_back(n);
    EXPECT_EQ(TypeQo::ArticleCourant(t->Curseur()), n);
    return !TMatiereGEP::SupprimerCourant(base, true);
  }));
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{fran, math})) << "index 3 order";
  EXPECT_EQ(TMatiereGEP::Nombre(base), 1u);
  EXPECT_EQ(TypeQo::ArticleCourant(t->Curseur()), autre);
  EXPECT_TRUE(TMatiereGEP::ParcourirDEtablissement(base, annexe, [](std::uint32_t) { return true; }));
  EXPECT_TRUE(TMatiereGEP::ModifierEtablissementCourant(base, Principal()));
  EXPECT_EQ(TMatiereGEP::GetEtablissement(base, autre), Principal());
}

// The walks of the links go in their index's order, make each link current,
// position the other end's table when asked, keep every position, stop at a
// true answer and let the visitor delete the link it is given.
TEST_F(MatieresGEP, LinkWalksFollowTheirIndex) {
  const std::uint32_t annexe = Etablissement("Annexe", "0751234B");
  const std::uint32_t a = AjouterMatiere("Allemand"), b = AjouterMatiere("Breton");
  const std::uint32_t g1 = MatiereGEP("ALL1", "1"), g2 = MatiereGEP("ALL2", "2", annexe), g3 = MatiereGEP("ALL3", "3");
  const std::uint32_t b1 = LienMatiere(b, g1), a3 = LienMatiere(a, g3), a1 = LienMatiere(a, g1),
                      a2 = LienMatiere(a, g2);
  const std::uint32_t m1 = MEFGEP("M1"), m2 = MEFGEP("M2");
  const std::uint32_t g1m2 = LienMEF(g1, m2, 0), g1m1 = LienMEF(g1, m1, 2), g3m1 = LienMEF(g3, m1, 0);
  TNetGenre *matieres = TMatiere::Table(base), *matieresGEP = TMatiereGEP::Table(base);
  TNetGenre *mefs = TableDuGenre(base, GenreMEFGEP.Nom);
  TNetGenre *liens = TRelationMatiereMatiereGEP::Table(base), *liensMEF = TRelationMatiereMEFGEP::Table(base);
  const auto courant = [](TNetGenre *t) { return TypeQo::ArticleCourant(t->Curseur()); };
  ASSERT_TRUE(matieres->AllerA(a));
  ASSERT_TRUE(matieresGEP->AllerA(g3));
  using TVisites = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
  using TMarche = std::function<bool(const std::function<bool(std::uint32_t)> &)>;
  using R = TRelationMatiereMatiereGEP;
  using F = TRelationMatiereMEFGEP;
  const std::vector<std::tuple<const char *, TMarche, TNetGenre *, TNetGenre *, TVisites>> cas{
      {"links of a subject", [&](auto &v) { return R::ParcourirRelationsDeMatiere(base, a, v); }, liens, nullptr,
       {{a1, 0}, {a2, 0}, {a3, 0}}},
      {"links of the current subject", [&](auto &v) { return R::ParcourirRelationsDeMatiereCourante(base, v); }, liens,
       nullptr, {{a1, 0}, {a2, 0}, {a3, 0}}},
      {"links of a GEP subject", [&](auto &v) { return R::ParcourirRelationsDeMatiereGEP(base, g1, v); }, liens,
       nullptr, {{a1, 0}, {b1, 0}}},
      {"GEP subjects of a subject", [&](auto &v) { return R::ParcourirMatieresGEPDeMatiere(base, a, v); }, liens,
       matieresGEP, {{a1, g1}, {a2, g2}, {a3, g3}}},
      {"subjects of the current GEP subject",
       [&](auto &v) { return R::ParcourirMatieresDeMatiereGEPCourante(base, v); }, liens, matieres, {{a3, a}}},
      {"subjects of a GEP subject", [&](auto &v) { return R::ParcourirMatieresDeMatiereGEP(base, g1, v); }, liens,
       matieres, {{a1, a}, {b1, b}}},
      {"MEF links of a GEP subject", [&](auto &v) { return F::ParcourirDeMatiereGEP(base, g1, v); }, liensMEF, mefs,
       {{g1m1, m1}, {g1m2, m2}}},
      {"MEF links of a MEF", [&](auto &v) { return F::ParcourirDeMEF(base, m1, v); }, liensMEF, matieresGEP,
       {{g1m1, g1}, {g3m1, g3}}},
      {"MEF links of the current subject", [&](auto &v) { return F::ParcourirDeMatiereCourante(base, v); }, liensMEF,
       mefs, {{g1m1, m1}, {g1m2, m2}, {g3m1, m1}}},
  };
  for (const auto &[nom, marche, table, autre, attendu] : cas) {
    SCOPED_TRACE(nom);
    ASSERT_TRUE(table->AllerA(table == liens ? b1 : g3m1));
    const std::uint32_t avant = autre != nullptr ? courant(autre) : 0;
    TVisites vus;
    EXPECT_FALSE(marche([&](std::uint32_t n) {
      EXPECT_EQ(courant(table), n);
      vus.emplace_back(n, autre != nullptr ? courant(autre) : 0);
      return false;
    }));
    EXPECT_EQ(vus, attendu);
    EXPECT_EQ(courant(table), table == liens ? b1 : g3m1);
    if (autre != nullptr) {
      EXPECT_EQ(courant(autre), avant);
    }
    std::uint32_t appels = 0;
    EXPECT_TRUE(marche([&](std::uint32_t) { return ++appels > 0; }));
    EXPECT_EQ(appels, 1u);
  }
  EXPECT_EQ(F::NombreDEtablissement(base, Principal()), 3u);
  EXPECT_EQ(F::NombreDEtablissement(base, annexe), 0u);
  EXPECT_EQ(R::NombreMatieresGEPDeMatiere(base, a), 3u);
  EXPECT_EQ(R::NombreRelationsDeMatiereGEP(base, g1), 2u);
  ASSERT_TRUE(R::ChercherMatiereEtablissement(base, a, annexe));
  EXPECT_EQ(courant(liens), a2);
  EXPECT_FALSE(R::ChercherMatiereEtablissement(base, b, annexe));
  ASSERT_TRUE(R::ChercherMatiereDeMatiereGEP(base, g1));
  EXPECT_EQ(courant(matieres), a);

  ASSERT_TRUE(liensMEF->AllerA(g1m2));
  EXPECT_TRUE(F::ModifierDureeMinimumCourante(base, 3));
  TypeRelationMatiereMEFGEP l;
  ASSERT_TRUE(F::LireArticle(base, g1m2, l));
  EXPECT_EQ(l.DureeMinimum, 3u);
  EXPECT_TRUE(F::SupprimerCourante(base));
  EXPECT_FALSE(F::LireArticle(base, g1m2, l));

  ASSERT_TRUE(TMatiereGEP::Supprimer(base, g2, false));
  EXPECT_EQ(R::RelationsOrphelinesDeMatiere(base, a), std::vector<std::uint32_t>{a2});
  EXPECT_FALSE(R::ParcourirRelationsDeMatiere(base, a, [&](std::uint32_t) { return !R::SupprimerCourante(base); }));
  EXPECT_EQ(R::NombreMatieresGEPDeMatiere(base, a), 0u);
  EXPECT_EQ(R::RelationsDeMatiere(base, b), std::vector<std::uint32_t>{b1});
}

}  // namespace brevanor::test
