#pragma once
// A link of the class services (IRessourcesClasses) that passes every read on to the services
// installed before it (none: nothing, false, 0). A kind that answers the reads of its genre
// derives from it and overrides only those; the link is kept per base number in the context.
#include <cstdint>
#include <string>
#include <vector>

#include "model/courses/ServicesClasses.h"

namespace brevanor {

class TRelaisRessourcesClasses : public IRessourcesClasses {
 public:
  explicit TRelaisRessourcesClasses(IRessourcesClasses* suivant) : Suivant(suivant) {}
  ~TRelaisRessourcesClasses() override;

  bool Existe(std::uint8_t genre, std::uint32_t numero) override;
  std::uint32_t ClasseDePartie(std::uint32_t partie) override;
  std::uint32_t PartitionDePartie(std::uint32_t partie) override;
  std::vector<std::uint32_t> PartiesDeClasse(std::uint32_t classe) override;
  std::vector<std::uint32_t> Groupes() override;
  std::string Nom(std::uint8_t genre, std::uint32_t numero, std::int32_t format) override;
  std::uint32_t Effectif(std::uint8_t genre, std::uint32_t numero) override;
  std::uint32_t Calendrier(std::uint8_t genre, std::uint32_t numero) override;
  bool ImportSTSWEB() override;
  [[nodiscard]] TResultat* MettreAJourContratGroupe(std::uint32_t groupe, std::uint8_t mode) override;
  bool GereEleves() override;
  std::uint32_t NumeroVide(std::uint8_t genre) override;
  std::vector<std::uint32_t> ListeRessources(std::uint8_t genre) override;
  bool EstProfesseurNonDesigne(std::uint32_t professeur) override;
  std::uint8_t TypePartition(std::uint32_t partition) override;
  std::vector<std::uint32_t> PartiesDeLEleve(std::uint32_t eleve) override;
  std::uint32_t ClasseDeLEleve(std::uint32_t eleve) override;
  bool PartieHorsEnseignement(std::uint32_t partie) override;
  bool AffecterEleve(std::uint8_t genre, std::uint32_t ressource, std::uint32_t eleve) override;
  std::uint32_t NumeroCourant(std::uint8_t genre) override;
  std::string NomEtendu(std::uint8_t genre, std::uint32_t numero) override;
  [[nodiscard]] TResultat* ModifierCalendrierClasses(const std::vector<std::uint32_t>& classes,
                                                     std::uint32_t calendrier, std::uint8_t mode) override;
  std::uint32_t DivisionGEPDeLEleve(std::uint32_t eleve) override;
  std::uint32_t ClasseDeDivisionGEP(std::uint32_t division) override;
  bool RetirerEleveDeSaClasse(std::uint32_t eleve, bool gereEleves) override;
  bool PositionnerCourant(std::uint8_t genre, std::uint32_t numero) override;
  std::uint32_t NombreDOccurences(std::uint8_t genre, std::uint32_t numero) override;
  std::uint32_t SiteDeSalle(std::uint32_t salle) override;

  IRessourcesClasses* Suivant;  // not owned
};

}  // namespace brevanor
