#pragma once
// Courses for the distribution tests: a course of the subject for classes, class parts and
// teachers, with an optional weighting, and a service's link to a course made by its order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/GenresEssai.h"
#include "model/OutilsOrdres.h"
#include "model/courses/Cours.h"
#include "model/forecast/repartition/RelationsServiceRepartCours.h"
#include "model/reference/Ponderations.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor::test {

template <class TBaseEssai>
class AvecCoursRepartition : public TBaseEssai {
 protected:
  using TBaseEssai::Ajouter;
  using TBaseEssai::base;
  std::uint32_t Partie(const std::string& nom, std::uint32_t classe) {
    TypePartieDeClasse p;
    EcrireTexteCourt(&p.Nom, 16, nom);
    p.Classe = classe;
    return Ajouter(GenreTablePartieDeClasse, &p);
  }
  // A weighting of that value.
  std::uint32_t Ponderation(double valeur) {
    TypePonderation p;
    p.Numerateur = valeur;
    p.Denominateur = 1;
    p.Valeur = valeur;
    return Ajouter(GenrePonderationEssai, &p);
  }
  // A course of that many steps for those resources (genre, number), of the subject; of week A
  // unless told.
  std::uint32_t Cours(std::uint32_t pas, std::uint32_t matiere,
                      const std::vector<std::pair<std::uint8_t, std::uint32_t>>& ressources,
                      std::uint32_t ponderation = 0, std::uint8_t periode = PS_SemaineA) {
    TypeCours c{};
    c.Periode = periode;
    c.Duree = pas;
    c.Matiere = matiere;
    c.Ponderation = ponderation;
    c.DomaineCours = c.DomainePotentiel = TypeDomaineHebdomadaire::AnneeEntiere();
    const std::uint32_t n = Ajouter(GenreCours, &c);
    for (const auto& [genre, numero] : ressources) {
      TypeRelationCoursRessource r = TRelationCoursRessource::Initialiser(base);
      r.Cours = n;
      r.GenreRessource = genre;
      r.Ressource = numero;
      r.DomaineRelation = TypeDomaineHebdomadaire::AnneeEntiere();
      (void)Ajouter(GenreRelationCoursRessource, &r);
    }
    return n;
  }
  // The service's link to the course, for that teacher, of the course's hours.
  std::uint32_t Lien(std::uint32_t service, std::uint32_t cours, std::uint32_t professeur = 0) {
    TypeRelationServiceRepartCours l;
    l.ServiceRepart = service;
    l.Cours = cours;
    l.Professeur = professeur;
    l.DureeCours = TCours::GetDureeStockee(base, cours).Valeur();
    l.DomaineRelation = TypeDomaineHebdomadaire::AnneeEntiere();
    TResultatParCode* r = nullptr;
    EXPECT_EQ(CodesApresAppel(ExecuterCreerRelationServiceRepartCoursSurModele(base, l, &r), r), TTroisCodes{});
    return NumeroCourantTable(this->Table(GenreRelationServiceRepartCours));
  }
};

}  // namespace brevanor::test
