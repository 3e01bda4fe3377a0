// The needs against means: needs from the forecast structures by MEF and by forecast class,
// the teachers' means by status, the restitution and the overtime hours, the texts of the
// columns and the allotment gaps, on product bases built through the orders.
#include <gtest/gtest.h>

#include "forecast/windows/models/BesoinsMoyens.h"
#include "forecast/windows/models/EssaiPrevision.h"
#include "kernel/Traduire.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/establishment/Statuts.h"
#include "model/establishment/StructuresPRV.h"
#include "model/forecast/ClassesPrev.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/forecast/RelationsDisciplineStructurePRV.h"
#include "model/forecast/RelationsStructureServiceClassePrev.h"
#include "model/forecast/ServicesClassePrev.h"
#include "model/forecast/StructuresClassePrev.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Ponderations.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::test {

class EssaiBesoinsMoyens : public EssaiPrevision {
 protected:
  void SetUp() override {
    EssaiPrevision::SetUp();
    TResultatParCode* r = nullptr;
    if (TDiscipline::NumeroVide(Base) == 0) ASSERT_TRUE(CreerDisciplinesParDefaut(Base, &r)) << Texte(r);
    if (NumeroStatutProvisoireParDefaut(Base) == 0) ASSERT_TRUE(CreerStatutsParDefaut(Base, &r)) << Texte(r);
    Neutre = TPonderation::NumeroNeutre(Base);
    ASSERT_NE(Neutre, 0u);
  }
  std::uint32_t Discipline(const std::string& nom, double hsa = 0, double restitution = 0) {
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerDiscipline(Base, nom, &r)) << Texte(r);
    const std::uint32_t d = TypeQo::ArticleCourant(TDiscipline::Table(Base)->Curseur());
    EXPECT_TRUE(ModifierHSADisciplineCourante(Base, TDuree(hsa), &r)) << Texte(r);
    EXPECT_TRUE(ModifierRestitutionMoyensDiscipline(Base, d, TDuree(restitution), &r)) << Texte(r);
    return d;
  }
  struct Prof {
    std::string Nom;
    std::uint32_t Discipline;
    std::uint32_t Statut;
    double Quotite;
    double Decharge = 0;
    double AHE = 0;
    std::uint32_t Occurences = 1;
  };
  std::uint32_t Professeur(const Prof& p) {
    TypeProfesseur a;
    TAccesProfesseurs::InitialiserArticle(Base, a);
    EcrireTexteCourt(&a.Nom, 30, p.Nom);
    EcrireTexteCourt(&a.Prenom, 16, "P" + std::to_string(++Compteur));
    a.Discipline = p.Discipline;
    a.Statut = p.Statut == StatutInconnu ? Definitif() : p.Statut;
    a.QuotiteService = p.Quotite;
    a.Decharge = p.Decharge;
    a.AHE = p.AHE;
    a.NombreDOccurences = p.Occurences;
    TResultatParCode* r = nullptr;
    EXPECT_TRUE(CreerProfesseurSurModele(Base, a, &r)) << Texte(r);
    const std::uint32_t n = TAccesProfesseurs::NumeroCourant(Base);
    if (p.Statut == StatutInconnu) {
      // The orders refuse a status that does not exist, but a stored base may carry one.
      EXPECT_TRUE(TAccesProfesseurs::LireArticle(Base, n, a));
      a.Statut = StatutInconnu;
      EXPECT_TRUE(TypeQo::Modifier(TAccesProfesseurs::Table(Base)->Curseur(), n, &a));
    }
    return n;
  }
  // A forecast structure with one discipline entry per class and per group.
  std::uint32_t StructureMEF(const std::string& matiere, double duree, std::vector<std::uint32_t> classes,
                             std::vector<std::uint32_t> groupes, std::uint32_t ponderation = 0) {
    TypeStructurePRV s = TStructurePRV::Vierge(Base);
    s.Matiere = Matiere(matiere);
    s.SousMatiere = s.Matiere;
    s.Ponderation = ponderation != 0 ? ponderation : Neutre;
    s.DureeMEF = duree;
    s.Discipline = classes.empty() ? groupes.front() : classes.front();
    TResultatParCode* r = nullptr;
    if (Niveau == 0) {
      EXPECT_TRUE(CreerNiveau(Base, "6E", &r)) << Texte(r);
      Niveau = NumeroCourantTable(TableDuGenre(Base, "NIVEAU"));
    }
    s.Niveau = Niveau;
    EXPECT_TRUE(CreerStructurePRVSurModele(Base, s, &r)) << Texte(r);
    const std::uint32_t n = NumeroCourantTable(TStructurePRV::Table(Base));
    for (std::size_t i = 0; i < classes.size(); ++i)
      EXPECT_TRUE(CreerRelationDisciplineStructurePRV(Base, n, i + 1, classes[i], 0, TAccesClasses::NumeroVide(Base), &r)) << Texte(r);
    for (std::size_t i = 0; i < groupes.size(); ++i)
      EXPECT_TRUE(CreerRelationDisciplineStructurePRV(Base, n, i + 1, groupes[i], 1, TAccesClasses::NumeroVide(Base), &r)) << Texte(r);
    return n;
  }
  TDuree Total(const TTableTRMD& t, std::uint32_t discipline, TDuree TLigneTRMD::*champ) {
    const TLigneTRMD* l = t.LigneDeDiscipline(discipline);
    EXPECT_NE(l, nullptr) << discipline;
    return l != nullptr ? l->*champ : TDuree();
  }
  std::uint32_t Definitif() { return NumeroStatutDefinitifParDefaut(Base); }
  std::uint32_t Provisoire() { return NumeroStatutProvisoireParDefaut(Base); }

  static constexpr std::uint32_t StatutInconnu = 9999;
  std::uint32_t Neutre = 0;
  std::uint32_t Niveau = 0;
  int Compteur = 0;
};

TEST_F(EssaiBesoinsMoyens, WithNothingThereIsNoRowAndTheTotalsAreZero) {
  TTableTRMD t;
  t.Calculer(Base, false);
  EXPECT_EQ(t.Nombre(), 0u);
  EXPECT_EQ(t.Totaux().B, 0.0);
  EXPECT_EQ(t.Totaux().T, 0.0);
  EXPECT_EQ(t.Totaux().PostesProvisoires, 0u);
  EXPECT_EQ(t.TexteTotal(Base, ColTRMDB), TexteDureeTRMD(Base, TDuree()));
  EXPECT_FALSE(t.TexteTotal(Base, ColTRMDB).empty());
  for (std::uint8_t c = ColTRMDPonderes; c <= ColTRMDTMoinsB; ++c)
    if (c != ColTRMDB) EXPECT_EQ(t.TexteTotal(Base, c), "") << int(c);
}

TEST_F(EssaiBesoinsMoyens, ByMEFEachClassOrGroupBringsOneDurationToItsDiscipline) {
  const std::uint32_t math = Discipline("MATH"), phys = Discipline("PHYS");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerPonderation(Base, 3, 2, false, &r)) << Texte(r);
  const std::uint32_t demi = TypeQo::ArticleCourant(TPonderation::Table(Base)->Curseur());
  StructureMEF("MATHS", 4 * Heure, {math, math, phys}, {phys});
  StructureMEF("SVT", 2 * Heure, {phys}, {}, demi);
  TTableTRMD t;
  t.Calculer(Base, false);
  ASSERT_EQ(t.Nombre(), 2u);
  EXPECT_EQ(Total(t, math, &TLigneTRMD::BesoinsPonderes), TDuree(8 * Heure));
  EXPECT_EQ(Total(t, phys, &TLigneTRMD::BesoinsPonderes), TDuree(11 * Heure));
  EXPECT_EQ(Total(t, phys, &TLigneTRMD::B), TDuree(11 * Heure));
  EXPECT_EQ(t.Totaux().B, TDuree(19 * Heure));
  // Rows in the name order of the disciplines.
  EXPECT_EQ(t.Lignes()[0].Discipline, math);
  EXPECT_EQ(t.TexteDiscipline(Base, 0, 3), "MATH");
}

TEST_F(EssaiBesoinsMoyens, TeachersBringTheirContributionByStatusOnlyOnce) {
  const std::uint32_t math = Discipline("MATH", 2 * Heure, 3 * Heure);
  const std::uint32_t lett = Discipline("LETT");
  StructureMEF("MATHS", 10 * Heure, {math}, {});
  Professeur({"DEF", math, Definitif(), 18 * Heure, 0, 1 * Heure});
  Professeur({"DECH", math, Definitif(), 2 * Heure, 5 * Heure});  // lowers D
  Professeur({"PROV", math, Provisoire(), 9 * Heure, 0, 2 * Heure});
  Professeur({"", math, Definitif(), 18 * Heure});                          // no name
  Professeur({"DOUBLE", math, Definitif(), 18 * Heure, 0, 0, 2});           // two at once
  Professeur({"SANS", math, StatutInconnu, 6 * Heure});                             // unknown status
  Professeur({"LET", lett, Definitif(), 15 * Heure, 0, 4 * Heure});         // no needs
  TTableTRMD t;
  t.Calculer(Base, false);
  ASSERT_EQ(t.Nombre(), 2u);
  const TLigneTRMD& m = *t.LigneDeDiscipline(math);
  EXPECT_EQ(m.D, TDuree(15 * Heure));
  EXPECT_EQ(m.Definitifs.size(), 2u);
  // The teacher of an unknown status is counted once, as provisional.
  EXPECT_EQ(m.P, TDuree(15 * Heure));
  EXPECT_EQ(m.Provisoires.size(), 2u);
  EXPECT_EQ(m.AHE, TDuree(3 * Heure));
  // The restitution lowers T, not B, and follows P after " - ".
  EXPECT_EQ(m.B, TDuree(13 * Heure));
  const std::size_t im = t.Lignes()[0].Discipline == math ? 0 : 1;
  EXPECT_EQ(t.T(Base, im), TDuree(29 * Heure));
  EXPECT_EQ(t.TexteCellule(Base, im, ColTRMDP),
            TexteDureeTRMD(Base, TDuree(15 * Heure)) + " - " + TexteDureeTRMD(Base, TDuree(3 * Heure)));
  EXPECT_EQ(t.TexteCellule(Base, im, ColTRMDPostesDefinitifs), "2");
  EXPECT_EQ(t.TexteCellule(Base, im, ColTRMDHSA), TexteDureeTRMD(Base, TDuree(2 * Heure)));
  // A discipline with teachers and no needs: B is their AHE.
  EXPECT_EQ(Total(t, lett, &TLigneTRMD::B), TDuree(4 * Heure));
  EXPECT_EQ(t.TexteCellule(Base, 1 - im, ColTRMDPonderes), "");
  const TTotauxTRMD& s = t.Totaux();
  EXPECT_EQ(s.D, TDuree(30 * Heure));
  EXPECT_EQ(s.P, TDuree(15 * Heure));
  EXPECT_EQ(s.PMoinsRestitution, TDuree(12 * Heure));
  EXPECT_EQ(s.PostesProvisoires, 2u);
  EXPECT_EQ(s.HSA, TDuree(2 * Heure));
  EXPECT_EQ(s.T, TDuree((30 + 15 + 2 - 3) * Heure));
  EXPECT_EQ(s.B, TDuree(17 * Heure));
  EXPECT_EQ(t.TexteTotal(Base, ColTRMDP), TexteDureeTRMD(Base, TDuree(12 * Heure)));
}

TEST_F(EssaiBesoinsMoyens, TheEmptyDisciplineComesFirstAndTheLabelFollowsAboveWidthClassThree) {
  const std::uint32_t math = Discipline("MATH");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(ModifierLibelleDiscipline(Base, math, "Mathematiques", &r)) << Texte(r);
  StructureMEF("MATHS", 2 * Heure, {math, TDiscipline::NumeroVide(Base)}, {});
  Professeur({"SANS", TDiscipline::NumeroVide(Base), Definitif(), 18 * Heure});  // the empty discipline
  TTableTRMD t;
  t.Calculer(Base, false);
  ASSERT_EQ(t.Nombre(), 2u);
  EXPECT_EQ(t.TexteDiscipline(Base, 0, 7), TraduireOuCle("FicAffPrevisionTRMDSansDiscipline"));
  EXPECT_EQ(t.Lignes()[0].Definitifs.size(), 1u);
  EXPECT_EQ(t.TexteDiscipline(Base, 1, 4), "MATH  Mathematiques");
  EXPECT_EQ(t.TexteDiscipline(Base, 1, 3), "MATH");
}

TEST_F(EssaiBesoinsMoyens, ByForecastClassOnlyStructuresWithAChildlessServiceAndANumberCount) {
  const std::uint32_t math = Discipline("MATH"), phys = Discipline("PHYS");
  TResultatParCode* r = nullptr;
  ASSERT_TRUE(CreerClassePrev(Base, "6A", &r)) << Texte(r);
  const std::uint32_t classe = NumeroCourantTable(TableDuGenre(Base, "CLASSEPREV"));
  auto service = [&](std::uint32_t pere, const std::string& matiere, double heures) {
    TypeServiceClassePrev s;
    TServicesClassePrev::Initialiser(Base, s);
    s.ClassePrev = classe;
    s.Matiere = Matiere(matiere);
    s.Ponderation = Neutre;
    s.DureeClasse = heures * Heure;
    s.DureeDedoublee = heures / 2 * Heure;
    s.EstPere = pere == 0 ? 1 : 0;
    EXPECT_TRUE(CreerServiceClassePrevSurModele(Base, s, &r)) << Texte(r);
    return NumeroCourantTable(TServicesClassePrev::Table(Base));
  };
  auto structure = [&](std::uint32_t discipline, std::uint8_t genre, std::uint32_t nombre, std::uint32_t sv) {
    EXPECT_TRUE(CreerStructureClassePrev(Base, discipline, genre, nombre, &r, 0)) << Texte(r);
    const std::uint32_t s = NumeroCourantTable(TableStructuresClassePrev(Base));
    EXPECT_TRUE(CreerLien(GenreRelationStructureServiceClassePrev, Base, s, sv, 0, &r, 0)) << Texte(r);
    return s;
  };
  const std::uint32_t maths = service(0, "MATHS", 4);
  structure(math, 0, 2, maths);           // 2 x 4h
  structure(math, 1, 1, maths);           // 1 x 2h split
  structure(phys, 0, 0, service(0, "PC", 3));  // no structure: nothing
  TTableTRMD t;
  t.Calculer(Base, true);
  ASSERT_EQ(t.Nombre(), 1u) << "a structure numbered 0 makes no row";
  EXPECT_EQ(Total(t, math, &TLigneTRMD::BesoinsPonderes), TDuree(10 * Heure));
  // The same base by MEF has no forecast structure.
  t.Calculer(Base, false);
  EXPECT_EQ(t.Nombre(), 0u);
}

TEST_F(EssaiBesoinsMoyens, AllotmentGapsAndTheirRedConditions) {
  const std::uint32_t math = Discipline("MATH", 5 * Heure);
  StructureMEF("MATHS", 20 * Heure, {math}, {});
  TTableTRMD t;
  t.Calculer(Base, false);
  struct Cas {
    double DGH, HS;
    bool RougeTotal, RougeHS, RougePoste;
  };
  for (const Cas c : {Cas{30, 6, false, false, false}, Cas{10, 2, true, true, false}, Cas{4, 8, true, false, true}}) {
    SCOPED_TRACE(c.DGH);
    auto& infos = Base->Infos();
    ASSERT_TRUE(ReglageReussi(SetDureeTotalDGH(Contexte, infos, c.DGH * Heure)));
    ASSERT_TRUE(ReglageReussi(SetDureeTotalHSA(Contexte, infos, c.HS * Heure)));
    const TDotationTRMD d = t.Dotation(Base);
    EXPECT_EQ(d.EcartTotal.Valeur, TDuree((c.DGH - 20) * Heure));
    EXPECT_EQ(d.EcartTotal.Rouge, c.RougeTotal);
    EXPECT_EQ(d.EcartHS.Valeur, TDuree((c.HS - 5) * Heure));
    EXPECT_EQ(d.EcartHS.Rouge, c.RougeHS);
    EXPECT_EQ(d.HeuresPoste.Valeur, TDuree((c.DGH - c.HS) * Heure));
    EXPECT_EQ(d.HeuresPoste.Rouge, c.RougePoste);
    EXPECT_EQ(d.EcartHPoste.Valeur, TDuree(15 * Heure));
    EXPECT_FALSE(d.EcartHPoste.Rouge);
  }
}

TEST_F(EssaiBesoinsMoyens, TheDisciplineDurationProceduresRefuseAMissingDiscipline) {
  const std::uint32_t math = Discipline("MATH");
  const std::uint32_t phys = Discipline("PHYS");
  TResultatParCode* r = nullptr;
  // The restitution keeps the table on its current discipline.
  ASSERT_TRUE(TDiscipline::Table(Base)->AllerA(phys));
  ASSERT_TRUE(ModifierRestitutionMoyensDiscipline(Base, math, TDuree(Heure), &r)) << Texte(r);
  EXPECT_EQ(TypeQo::ArticleCourant(TDiscipline::Table(Base)->Curseur()), phys);
  EXPECT_EQ(TDiscipline::GetRestitutionMoyens(Base, math), TDuree(Heure));
  ASSERT_TRUE(ModifierHSADisciplineCourante(Base, TDuree(2 * Heure), &r)) << Texte(r);
  TypeDiscipline d;
  ASSERT_TRUE(TDiscipline::LireArticle(Base, phys, d));
  EXPECT_EQ(TDuree(d.HSADiscipline), TDuree(2 * Heure));
  EXPECT_FALSE(ModifierRestitutionMoyensDiscipline(Base, 987654, TDuree(Heure), &r));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->GetCode(), ModuleDiscipline);
  EXPECT_EQ(r->GetCodeSecondaire(), 3u);
  EXPECT_EQ(r->GetNumero(), 987654u);
  Liberer(r);
}

}  // namespace brevanor::test
