/*
 * Answers the class, part and group queries of the code under test from public maps and sets that
 * the test fills directly or through the small adders. The orders write back into the same
 * containers, so a pupil assignment or a calendar change is seen by the queries that follow, and
 * some calls are also kept in lists for the test to check. A genre code selects the kind in the
 * shared keys: 1 for groups, 2 for classes, 3 for class parts. The containers are not checked
 * against each other, so a test has to keep them consistent itself.
 */
#pragma once
// An in-memory stand-in of what the kinds of classes, class parts and groups give a base:
// resources by genre and number (existing unless marked empty), the class and partition of
// each part, names, headcounts, calendars, the contract updates asked and the settings.
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/courses/ServicesClasses.h"
#include "model/orders/ResultatParCode.h"

namespace brevanor::test {

class TFaussesClasses : public IRessourcesClasses {
 public:
  struct TPartie {
    std::uint32_t Classe = 0;
    std::uint32_t Partition = 0;
  };
  // Sorted by genre, then number, which is why the lists built from it come out in ascending
  // number.
  std::set<std::pair<std::uint8_t, std::uint32_t>> Ressources;  // (genre, number)
  // A mark here hides a record from Existe and the lists even when it is also in Ressources.
  // NumeroVide and NombreDOccurences read the mark without needing the record in Ressources.
  std::set<std::pair<std::uint8_t, std::uint32_t>> Vides;       // the empty records
  std::map<std::uint32_t, TPartie> Parties;
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::string> Noms;
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::uint32_t> Effectifs;
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::uint32_t> Calendriers;
  bool AvecImportSTSWEB = false;
  bool AvecEleves = false;
  std::vector<std::uint32_t> ContratsMisAJour;  // the groups, in order
  std::set<std::uint32_t> ContratsEnEchec;      // groups whose update raises

  // A class, or a part of a class in a partition.
  void AjouterClasse(std::uint32_t classe) { Ressources.insert({2, classe}); }
  // The class is not created here: it needs its own AjouterClasse to exist. Adding the same part
  // again replaces its class and partition.
  void AjouterPartie(std::uint32_t partie, std::uint32_t classe, std::uint32_t partition = 0) {
    Ressources.insert({3, partie});
    Parties[partie] = {classe, partition};
  }
  void AjouterGroupe(std::uint32_t groupe) { Ressources.insert({1, groupe}); }

  bool Existe(std::uint8_t genre, std::uint32_t numero) override {
    return Ressources.count({genre, numero}) != 0 && Vides.count({genre, numero}) == 0;
  }
  std::uint32_t ClasseDePartie(std::uint32_t partie) override {
    const auto it = Parties.find(partie);
    return it != Parties.end() ? it->second.Classe : 0;
  }
  std::uint32_t PartitionDePartie(std::uint32_t partie) override {
    const auto it = Parties.find(partie);
    return it != Parties.end() ? it->second.Partition : 0;
  }
  // Reads Parties alone, so a part marked empty is still returned, unlike in ListeRessources.
  std::vector<std::uint32_t> PartiesDeClasse(std::uint32_t classe) override {
    std::vector<std::uint32_t> liste;
    for (const auto& [n, p] : Parties)
      if (p.Classe == classe) liste.push_back(n);
    return liste;
  }
  std::vector<std::uint32_t> Groupes() override {
    std::vector<std::uint32_t> liste;
    for (const auto& [g, n] : Ressources)
      if (g == 1 && Vides.count({g, n}) == 0) liste.push_back(n);
    return liste;
  }
  // Without a name set, the number itself serves as the name. Format 2 puts the class name before
  // that of a part: part 7 named "G1" in class 3 named "3A" gives "3A G1", and "3 7" if neither is
  // named. The inner call passes genre 2, so it cannot recurse further.
  std::string Nom(std::uint8_t genre, std::uint32_t numero, std::int32_t format) override {
    const auto it = Noms.find({genre, numero});
    std::string nom = it != Noms.end() ? it->second : std::to_string(numero);
    if (genre == 3 && format == 2) nom = Nom(2, ClasseDePartie(numero), 0) + " " + nom;
    return nom;
  }
  std::uint32_t Effectif(std::uint8_t genre, std::uint32_t numero) override {
    const auto it = Effectifs.find({genre, numero});
    return it != Effectifs.end() ? it->second : 0;
  }
  std::uint32_t Calendrier(std::uint8_t genre, std::uint32_t numero) override {
    const auto it = Calendriers.find({genre, numero});
    return it != Calendriers.end() ? it->second : 0;
  }
  bool ImportSTSWEB() override { return AvecImportSTSWEB; }
  // A group in ContratsEnEchec gets a result carrying its number and is left out of
  // ContratsMisAJour, which therefore holds accepted updates only.
  TResultat* MettreAJourContratGroupe(std::uint32_t groupe, std::uint8_t) override {
    if (ContratsEnEchec.count(groupe) != 0) return brevanor::Creer<TResultatParCode>(1u, 1u, groupe);
    ContratsMisAJour.push_back(groupe);
    return nullptr;
  }
  bool GereEleves() override { return AvecEleves; }
  std::set<std::uint32_t> NonDesignes;  // not-designated teachers
  // The lowest number marked empty for the genre, or 0 when there is none.
  std::uint32_t NumeroVide(std::uint8_t genre) override {
    for (const auto& [g, n] : Vides)
      if (g == genre) return n;
    return 0;
  }
  std::vector<std::uint32_t> ListeRessources(std::uint8_t genre) override {
    std::vector<std::uint32_t> liste;
    for (const auto& [g, n] : Ressources)
      if (g == genre && Vides.count({g, n}) == 0) liste.push_back(n);
    return liste;
  }
  bool EstProfesseurNonDesigne(std::uint32_t professeur) override { return NonDesignes.count(professeur) != 0; }
  std::map<std::uint32_t, std::uint8_t> TypesPartitions;  // partition -> type
  std::uint8_t TypePartition(std::uint32_t partition) override {
    const auto it = TypesPartitions.find(partition);
    return it != TypesPartitions.end() ? it->second : 0;
  }
  std::map<std::uint32_t, std::pair<std::uint32_t, std::vector<std::uint32_t>>> Eleves;  // class, parts
  // Indexing creates the entry of an unknown pupil, who then reads as having no parts and class 0.
  std::vector<std::uint32_t> PartiesDeLEleve(std::uint32_t eleve) override { return Eleves[eleve].second; }
  std::uint32_t ClasseDeLEleve(std::uint32_t eleve) override { return Eleves[eleve].first; }
  // The class parts marked outside teaching.
  std::set<std::uint32_t> HorsEnseignementParties;
  bool PartieHorsEnseignement(std::uint32_t partie) override { return HorsEnseignementParties.count(partie) != 0; }
  std::set<std::pair<std::uint8_t, std::uint32_t>> AffectationsRefusees;
  // A part is appended to those the pupil already has, while a class replaces the previous one and
  // leaves the parts alone. Other genres are accepted without changing anything. A refusal returns
  // before any write.
  bool AffecterEleve(std::uint8_t genre, std::uint32_t ressource, std::uint32_t eleve) override {
    if (AffectationsRefusees.count({genre, ressource}) != 0) return false;
    if (genre == 3) Eleves[eleve].second.push_back(ressource);
    if (genre == 2) Eleves[eleve].first = ressource;
    return true;
  }
  std::map<std::uint8_t, std::uint32_t> Courants;  // the current record of each genre's table
  std::uint32_t NumeroCourant(std::uint8_t genre) override { return Courants[genre]; }
  // Unlike Nom, gives an empty string when no name is set, not the number.
  std::string NomEtendu(std::uint8_t genre, std::uint32_t numero) override {
    const auto it = Noms.find({genre, numero});
    return it != Noms.end() ? it->second : std::string();
  }
  // The class calendar orders run (classes, calendar, mode); a class of the refused set fails
  // the order; the calendars change unless the mode is 1.
  std::vector<std::tuple<std::vector<std::uint32_t>, std::uint32_t, std::uint8_t>> CalendriersModifies;
  std::set<std::uint32_t> CalendriersRefuses;
  // The call is recorded first, so refused and check-only calls appear in the list too. All
  // classes are tested before any calendar is written: with classes 3 and 5 and only 5 refused,
  // the result names 5 and class 3 keeps its calendar.
  TResultat* ModifierCalendrierClasses(const std::vector<std::uint32_t>& liste, std::uint32_t calendrier,
                                       std::uint8_t mode) override {
    CalendriersModifies.emplace_back(liste, calendrier, mode);
    for (std::uint32_t c : liste)
      if (CalendriersRefuses.count(c) != 0) return brevanor::Creer<TResultatParCode>(13u, 4u, c);
    if (mode != 1)
      for (std::uint32_t c : liste) Calendriers[{2, c}] = calendrier;
    return nullptr;
  }
  std::map<std::uint32_t, std::uint32_t> DivisionsDesEleves;   // pupil -> GEP division
  std::map<std::uint32_t, std::uint32_t> ClassesDesDivisions;  // GEP division -> class
  // Gives 0 for a pupil without a division; ClasseDeDivisionGEP then leads from the division to
  // its class.
  std::uint32_t DivisionGEPDeLEleve(std::uint32_t eleve) override {
    const auto it = DivisionsDesEleves.find(eleve);
    return it != DivisionsDesEleves.end() ? it->second : 0;
  }
  std::uint32_t ClasseDeDivisionGEP(std::uint32_t division) override {
    const auto it = ClassesDesDivisions.find(division);
    return it != ClassesDesDivisions.end() ? it->second : 0;
  }
  std::vector<std::pair<std::uint32_t, bool>> Retraits;  // each pupil dropped, with the setting passed
  // Only the class is reset to 0: the pupil's parts stay, and the setting is recorded without
  // affecting the outcome.
  bool RetirerEleveDeSaClasse(std::uint32_t eleve, bool gereEleves) override {
    Retraits.emplace_back(eleve, gereEleves);
    Eleves[eleve].first = 0;
    return true;
  }
  // On failure the previous current record of the genre is kept.
  bool PositionnerCourant(std::uint8_t genre, std::uint32_t numero) override {
    if (!Existe(genre, numero)) return false;
    Courants[genre] = numero;
    return true;
  }
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::uint32_t> Occurences;  // 1 when absent
  // A record marked empty still counts here although Existe denies it. A number that is neither
  // present nor marked empty gives 0, even if Occurences holds a value for it.
  std::uint32_t NombreDOccurences(std::uint8_t genre, std::uint32_t numero) override {
    if (!Existe(genre, numero) && Vides.count({genre, numero}) == 0) return 0;
    const auto it = Occurences.find({genre, numero});
    return it != Occurences.end() ? it->second : 1;
  }
  std::map<std::uint32_t, std::uint32_t> SitesDesSalles;  // room -> site
  std::uint32_t SiteDeSalle(std::uint32_t salle) override {
    const auto it = SitesDesSalles.find(salle);
    return it != SitesDesSalles.end() ? it->second : 0;
  }
};

}  // namespace brevanor::test
