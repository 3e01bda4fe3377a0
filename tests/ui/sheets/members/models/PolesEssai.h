#pragma once
// The poles of the tests: the pole records and their orders in memory, with a pole of empty
// label created first as a new base has it; an order can be set to refuse, and every order
// sent is recorded in its order.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ui/sheets/members/models/ListePoles.h"

namespace brevanor::test {

class TPolesEssai : public IPolesListe {
 public:
  TPolesEssai() { Liste.push_back({1, "", 0}); }
  std::vector<TPoleDisciplinaire> Liste;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> Relations;  // (pole, teacher)
  std::uint32_t Courant = 0;
  std::string Refuse;  // the name of the order refused ("Coordinateur", "Relation", ...)
  std::vector<std::string> Ordres;
  // Run by the coordinator order once it is accepted (a base write of the tests).
  std::function<void()> ApresCoordinateur;

  std::uint32_t Ajouter(const std::string& libelle, std::uint32_t coordinateur = 0) {
    const std::uint32_t n = Liste.back().Numero + 1;
    Liste.push_back({n, libelle, coordinateur});
    return n;
  }
  TPoleDisciplinaire* Pole(std::uint32_t n) {
    for (TPoleDisciplinaire& p : Liste)
      if (p.Numero == n) return &p;
    return nullptr;
  }
  bool Refuser(const char* ordre, std::string& refus) {
    Ordres.push_back(ordre);
    if (Refuse != ordre) return true;
    refus = std::string("refus ") + ordre;
    return false;
  }

  std::uint32_t PoleCourant() override { return Courant; }
  std::string NomPole(std::uint32_t n) override { return Pole(n) != nullptr ? Pole(n)->Libelle : std::string(); }
  std::vector<std::uint32_t> ProfesseursPole(std::uint32_t pole) override {
    std::vector<std::uint32_t> r;
    for (const auto& [p, t] : Relations)
      if (p == pole) r.push_back(t);
    return r;
  }
  std::uint32_t CoordinateurPole(std::uint32_t n) override { return Pole(n) != nullptr ? Pole(n)->Coordinateur : 0; }
  bool SupprimerProfesseursPole(std::uint32_t pole, std::string& refus) override {
    if (!Refuser("SupprimerRelations", refus)) return false;
    std::erase_if(Relations, [pole](const auto& r) { return r.first == pole; });
    return true;
  }
  bool AjouterProfesseurPole(std::uint32_t pole, std::uint32_t prof, std::string& refus) override {
    if (!Refuser("Relation", refus)) return false;
    Relations.emplace_back(pole, prof);
    return true;
  }
  bool ModifierCoordinateurPole(std::uint32_t pole, std::uint32_t prof, std::string& refus) override {
    if (Pole(pole) == nullptr || !Refuser("Coordinateur", refus)) return false;
    Pole(pole)->Coordinateur = prof;
    if (ApresCoordinateur) ApresCoordinateur();
    return true;
  }
  std::vector<TPoleDisciplinaire> Poles() override { return Liste; }
  void DefinirPoleCourant(std::uint32_t pole) override { Courant = pole; }
  // The label index is unique: a label some pole holds (the empty pole's too) is refused.
  bool CreerPole(const std::string& libelle, std::uint32_t& pole, std::string& refus) override {
    if (!Refuser("Creer", refus) || LibellePris(libelle, 0)) return false;
    pole = Ajouter(libelle);
    return true;
  }
  bool RenommerPole(std::uint32_t pole, const std::string& libelle, std::string& refus) override {
    if (!Refuser("Renommer", refus) || Pole(pole) == nullptr || LibellePris(libelle, 0)) return false;
    Pole(pole)->Libelle = libelle;
    return true;
  }
  bool SupprimerPole(std::uint32_t pole, std::string& refus) override {
    if (!Refuser("Supprimer", refus)) return false;
    std::erase_if(Liste, [pole](const TPoleDisciplinaire& p) { return p.Numero == pole; });
    std::erase_if(Relations, [pole](const auto& r) { return r.first == pole; });
    return true;
  }

 private:
  bool LibellePris(const std::string& libelle, std::uint32_t sauf) {
    return std::any_of(Liste.begin(), Liste.end(),
                       [&](const TPoleDisciplinaire& p) { return p.Numero != sauf && p.Libelle == libelle; });
  }
};

}  // namespace brevanor::test
