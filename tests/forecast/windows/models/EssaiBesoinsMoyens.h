#pragma once
// A product base for the needs against means, built through the orders: disciplines with their
// HSA and restitution, forecast structures with their discipline entries, teachers of a status.
#include <gtest/gtest.h>

#include "forecast/windows/models/BesoinsMoyens.h"
#include "forecast/windows/models/EssaiPrevision.h"
#include "model/courses/Classes.h"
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

}  // namespace brevanor::test
