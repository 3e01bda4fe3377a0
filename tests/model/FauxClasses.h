#pragma once
// An in-memory stand-in of what the kinds of classes, class parts and groups give a base:
// resources by genre and number (existing unless marked empty), the class and partition of
// each part, names, headcounts, calendars, the contract updates asked and the settings.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/ResultatParCode.h"
#include "model/ServicesClasses.h"

namespace brevanor::test {

class TFaussesClasses : public IRessourcesClasses {
 public:
  struct TPartie {
    std::uint32_t Classe = 0;
    std::uint32_t Partition = 0;
  };
  std::set<std::pair<std::uint8_t, std::uint32_t>> Ressources;  // (genre, number)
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
  TResultat* MettreAJourContratGroupe(std::uint32_t groupe, std::uint8_t) override {
    if (ContratsEnEchec.count(groupe) != 0) return brevanor::Creer<TResultatParCode>(1u, 1u, groupe);
    ContratsMisAJour.push_back(groupe);
    return nullptr;
  }
  bool GereEleves() override { return AvecEleves; }
  std::map<std::uint32_t, std::uint32_t> ClassesEleves;              // pupil -> class
  std::map<std::uint32_t, std::vector<std::uint32_t>> PartiesEleves;  // pupil -> parts
  std::set<std::pair<std::uint8_t, std::uint32_t>> AffectationsRefusees;
  std::uint32_t ClasseDEleve(std::uint32_t eleve) override {
    const auto it = ClassesEleves.find(eleve);
    return it != ClassesEleves.end() ? it->second : 0;
  }
  std::vector<std::uint32_t> PartiesDEleve(std::uint32_t eleve) override { return PartiesEleves[eleve]; }
  bool AffecterEleve(std::uint8_t genre, std::uint32_t ressource, std::uint32_t eleve) override {
    if (AffectationsRefusees.count({genre, ressource}) != 0) return false;
    if (genre == 3) PartiesEleves[eleve].push_back(ressource);
    if (genre == 2) ClassesEleves[eleve] = ressource;
    return true;
  }
};

}  // namespace brevanor::test
