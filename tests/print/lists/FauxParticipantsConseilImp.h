/*
 * Runs the participants print on maps and vectors that a test fills through public fields.
 * TFauxParticipants keeps the rows by line number apart from their display order, so a sort moves
 * line numbers and leaves the rows alone. Setting the sort column changes no order until Reclasser
 * is called. TPersonnelsEssai answers from its own map and counts its successful reads.
 */
#pragma once
// An in-memory council participants display and staff records, for the participants print's
// tests.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "print/lists/councils/ParticipantsConseilImp.h"
#include "ui/sheets/students/models/ServicesFichesPersonnels.h"

namespace brevanor::essai {

inline constexpr std::int32_t colNomPc = 2, colFonctionPc = 6;

// A participants display: its rows, its order ranked on its sort column's texts, its selection.
struct TFauxParticipants : IParticipantsConseilImp {
  std::uint8_t Affichage = AffichageParticipantsPersonnels;
  std::map<std::uint32_t, TParticipantConseilImp> Rangees;
  std::vector<std::uint32_t> Ordre;
  std::vector<std::int32_t> Selection;
  std::int32_t Tri = colNomPc;
  bool Civilites = true;
  // A line number added twice has its row replaced but stands twice in the order, so give each row
  // a new number.
  void Ajouter(std::uint32_t ligne, TParticipantConseilImp p) {
    Rangees[ligne] = std::move(p);
    Ordre.push_back(ligne);
  }
  std::uint8_t GenreAffichage() const override { return Affichage; }
  std::vector<std::uint32_t> Lignes() const override { return Ordre; }
  std::vector<std::int32_t> PositionsSelectionnees() const override { return Selection; }
  bool Lire(std::uint32_t ligne, TParticipantConseilImp& p) const override {
    const auto it = Rangees.find(ligne);
    if (it == Rangees.end()) return false;
    p = it->second;
    return true;
  }
  std::int32_t ColonneTri() const override { return Tri; }
  void DefinirColonneTri(std::int32_t colonne) override { Tri = colonne; }
  // Cell texts compare as strings, so "10" ranks before "9", and equal texts keep the order they
  // had. A number in Ordre without a row makes at throw.
  void Reclasser() override {
    std::stable_sort(Ordre.begin(), Ordre.end(), [this](std::uint32_t a, std::uint32_t b) {
      return TexteCelluleParticipant(Rangees.at(a), Tri) < TexteCelluleParticipant(Rangees.at(b), Tri);
    });
  }
  bool CivilitesUtilisees() const override { return Civilites; }
};

inline TParticipantConseilImp personne(std::uint8_t genre, std::uint32_t ressource, const std::string& nom,
                                const std::string& fonction, std::int32_t taux = TauxParticipantAucun) {
  TParticipantConseilImp p;
  p.Genre = genre;
  p.Ressource = ressource;
  p.Nom = nom;
  p.Fonction = fonction;
  p.Taux = taux;
  return p;
}

// The staff records of the presidents, counted as they are read.
struct TPersonnelsEssai : IServicesFichesPersonnels {
  std::map<std::uint32_t, TFichePersonnel> Presidents;
  std::int32_t Lectures = 0;
  bool Lire(TNetBase*, bool autre, std::uint32_t numero, TFichePersonnel& fiche) override {
    const auto it = Presidents.find(numero);
    // A set autre or an unknown number returns before the count moves and leaves fiche untouched.
    if (autre || it == Presidents.end()) return false;
    ++Lectures;
    fiche = it->second;
    return true;
  }
};

}  // namespace brevanor::essai
