/*
 * Forwards each call of the class services to Suivant with its arguments unchanged, and gives a
 * neutral answer when there is no next link. A derived link overrides the calls it can answer and
 * falls back on these methods for the rest: a Nom of genre 2 enters TProfesseursDuGenre, comes
 * here, then goes to the next services. Suivant is read at each call and is not owned, so the next
 * services must outlive the link or be unhooked first.
 */
#include "model/courses/RelaisRessourcesClasses.h"

namespace brevanor {

// Leaves Suivant alone: destroying a link does not destroy the services behind it.
TRelaisRessourcesClasses::~TRelaisRessourcesClasses() = default;

bool TRelaisRessourcesClasses::Existe(std::uint8_t genre, std::uint32_t numero) {
  return Suivant != nullptr && Suivant->Existe(genre, numero);
}
std::uint32_t TRelaisRessourcesClasses::ClasseDePartie(std::uint32_t partie) {
  // 0 stands for no class; ressourcesClassesDuGroupe and AjouterClassesDuCours skip it instead of
  // adding it to their list.
  return Suivant != nullptr ? Suivant->ClasseDePartie(partie) : 0;
}
std::uint32_t TRelaisRessourcesClasses::PartitionDePartie(std::uint32_t partie) {
  return Suivant != nullptr ? Suivant->PartitionDePartie(partie) : 0;
}
std::vector<std::uint32_t> TRelaisRessourcesClasses::PartiesDeClasse(std::uint32_t classe) {
  // An empty list may mean that the next services found nothing or that there are none; the caller
  // cannot tell which.
  return Suivant != nullptr ? Suivant->PartiesDeClasse(classe) : std::vector<std::uint32_t>{};
}
std::vector<std::uint32_t> TRelaisRessourcesClasses::Groupes() {
  return Suivant != nullptr ? Suivant->Groupes() : std::vector<std::uint32_t>{};
}
std::string TRelaisRessourcesClasses::Nom(std::uint8_t genre, std::uint32_t numero, std::int32_t format) {
  return Suivant != nullptr ? Suivant->Nom(genre, numero, format) : std::string();
}
std::uint32_t TRelaisRessourcesClasses::Effectif(std::uint8_t genre, std::uint32_t numero) {
  return Suivant != nullptr ? Suivant->Effectif(genre, numero) : 0;
}
std::uint32_t TRelaisRessourcesClasses::Calendrier(std::uint8_t genre, std::uint32_t numero) {
  return Suivant != nullptr ? Suivant->Calendrier(genre, numero) : 0;
}
bool TRelaisRessourcesClasses::ImportSTSWEB() { return Suivant != nullptr && Suivant->ImportSTSWEB(); }
TResultat* TRelaisRessourcesClasses::MettreAJourContratGroupe(std::uint32_t groupe, std::uint8_t mode) {
  // Null is also the answer when there was nobody to run the update, so null alone does not prove
  // that an update took place.
  return Suivant != nullptr ? Suivant->MettreAJourContratGroupe(groupe, mode) : nullptr;
}
bool TRelaisRessourcesClasses::GereEleves() { return Suivant != nullptr && Suivant->GereEleves(); }
std::uint32_t TRelaisRessourcesClasses::NumeroVide(std::uint8_t genre) {
  // 0 cannot be mistaken for an empty record, since ressourcesEstVide refuses number 0 before it
  // compares.
  return Suivant != nullptr ? Suivant->NumeroVide(genre) : 0;
}
std::vector<std::uint32_t> TRelaisRessourcesClasses::ListeRessources(std::uint8_t genre) {
  return Suivant != nullptr ? Suivant->ListeRessources(genre) : std::vector<std::uint32_t>{};
}
bool TRelaisRessourcesClasses::EstProfesseurNonDesigne(std::uint32_t professeur) {
  // There is no genre to sort on here, so a link that overrides this call, as the teacher link
  // does, answers for the whole chain behind it.
  return Suivant != nullptr && Suivant->EstProfesseurNonDesigne(professeur);
}
std::uint8_t TRelaisRessourcesClasses::TypePartition(std::uint32_t partition) {
  return Suivant != nullptr ? Suivant->TypePartition(partition) : 0;
}
std::vector<std::uint32_t> TRelaisRessourcesClasses::PartiesDeLEleve(std::uint32_t eleve) {
  return Suivant != nullptr ? Suivant->PartiesDeLEleve(eleve) : std::vector<std::uint32_t>{};
}
std::uint32_t TRelaisRessourcesClasses::ClasseDeLEleve(std::uint32_t eleve) {
  return Suivant != nullptr ? Suivant->ClasseDeLEleve(eleve) : 0;
}
bool TRelaisRessourcesClasses::PartieHorsEnseignement(std::uint32_t partie) {
  return Suivant != nullptr && Suivant->PartieHorsEnseignement(partie);
}
bool TRelaisRessourcesClasses::AffecterEleve(std::uint8_t genre, std::uint32_t ressource, std::uint32_t eleve) {
  // False also covers the end of the chain, where no assignment was tried.
  return Suivant != nullptr && Suivant->AffecterEleve(genre, ressource, eleve);
}
std::uint32_t TRelaisRessourcesClasses::NumeroCourant(std::uint8_t genre) {
  return Suivant != nullptr ? Suivant->NumeroCourant(genre) : 0;
}
std::string TRelaisRessourcesClasses::NomEtendu(std::uint8_t genre, std::uint32_t numero) {
  return Suivant != nullptr ? Suivant->NomEtendu(genre, numero) : std::string();
}
TResultat* TRelaisRessourcesClasses::ModifierCalendrierClasses(const std::vector<std::uint32_t>& classes,
                                                               std::uint32_t calendrier, std::uint8_t mode) {
  // As for MettreAJourContratGroupe, null may mean that no link took the change.
  return Suivant != nullptr ? Suivant->ModifierCalendrierClasses(classes, calendrier, mode) : nullptr;
}
std::uint32_t TRelaisRessourcesClasses::DivisionGEPDeLEleve(std::uint32_t eleve) {
  return Suivant != nullptr ? Suivant->DivisionGEPDeLEleve(eleve) : 0;
}
std::uint32_t TRelaisRessourcesClasses::ClasseDeDivisionGEP(std::uint32_t division) {
  return Suivant != nullptr ? Suivant->ClasseDeDivisionGEP(division) : 0;
}
bool TRelaisRessourcesClasses::RetirerEleveDeSaClasse(std::uint32_t eleve, bool gereEleves) {
  return Suivant != nullptr && Suivant->RetirerEleveDeSaClasse(eleve, gereEleves);
}
bool TRelaisRessourcesClasses::PositionnerCourant(std::uint8_t genre, std::uint32_t numero) {
  return Suivant != nullptr && Suivant->PositionnerCourant(genre, numero);
}
std::uint32_t TRelaisRessourcesClasses::NombreDOccurences(std::uint8_t genre, std::uint32_t numero) {
  // The end of the chain counts 0, whereas ressourcesOccurences answers 1 when no services are
  // installed at all. With the teacher link alone in the chain, a room therefore gets 0 from here.
  return Suivant != nullptr ? Suivant->NombreDOccurences(genre, numero) : 0;
}
std::uint32_t TRelaisRessourcesClasses::SiteDeSalle(std::uint32_t salle) {
  return Suivant != nullptr ? Suivant->SiteDeSalle(salle) : 0;
}

}  // namespace brevanor
