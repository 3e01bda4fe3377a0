#pragma once
// The course hours a council session costs: for each placed council, the placed courses of
// its mandatory participants that it overlaps on its date, one detail row per class (or class
// part) and course with the steps lost, and total rows by the sort column (class, day,
// teachers or subject). Rows can be folded to the totals; the prints read the same texts.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace brevanor {

class TNetBase;

struct TLigneBilanSession {
  bool Affichee = true;
  std::uint32_t Matiere = 0;  // 1 when the course has none; 0 on totals other than by subject
  std::uint32_t Cours = 0;    // 0 on totals
  std::uint32_t Classe = 0;   // the class (of a class part); 0 on totals other than by class
  std::uint32_t Ressource = 0;
  std::uint8_t Genre = 2;     // 2 class, 3 class part
  std::uint32_t Perte = 0;    // steps of the session lost
  std::int64_t Place = -1;    // the course's session place; on day totals the day's first place
  std::vector<std::uint32_t> Professeurs;  // ranks in the teachers' name order, sorted
  std::int64_t Cle = 0;
  bool EstTotal() const { return Cours == 0; }
};

// The steps two runs of places have in common.
std::uint32_t PerteChevauchement(std::uint32_t debutA, std::uint32_t dureeA, std::uint32_t debutB,
                                 std::uint32_t dureeB);

// The sort key of a row for the sort column, from the rank of its class (a), of its subject
// (d), its teachers' key (t), its place (-1: none) and its class's total time lost; 64 bits, so
// that the class with most time lost comes first whatever its total.
std::int64_t CleTriBilan(char colonne, std::int64_t a, std::int64_t d, std::int64_t t, std::int64_t place,
                         std::int64_t perteClasse);

class TBilanSession {
 public:
  // The rows of the session rebuilt (with the remembered sort column and fold), keys computed.
  void Construire(TNetBase* base, std::uint32_t session);
  // The sort column chosen: "3" and "5" keep the previous one; the table is rebuilt and the
  // rows of the (class, course) pairs selected before are answered (from 1).
  std::vector<std::uint32_t> Trier(TNetBase* base, const std::string& colonne,
                                   const std::vector<std::uint32_t>& lignesSelectionnees);
  // Folding or unfolding: the totals stay, the details hide or show; the selected pairs' rows.
  std::vector<std::uint32_t> Replier(const std::vector<std::uint32_t>& lignesSelectionnees);
  bool Replie() const { return Plie; }
  const std::string& Colonne() const { return ColonneTri; }

  // The listed rows (shown, in key order), from 1.
  std::uint32_t NombreLignesBilan() const { return static_cast<std::uint32_t>(Listees.size()); }
  const TLigneBilanSession* Ligne(std::uint32_t n) const;
  // The courses of the rows given.
  std::vector<std::uint32_t> CoursDesLignes(const std::vector<std::uint32_t>& lignes) const;

  // The texts of the columns for listed row n.
  std::string TexteClasseBilan(std::uint32_t n) const;
  std::string TexteJourBilan(std::uint32_t n) const;
  std::string TexteHeureBilan(std::uint32_t n) const;
  std::string TexteDureeBilan(std::uint32_t n) const;
  std::string TextePerteBilan(std::uint32_t n) const;
  std::string TexteProfesseursBilan(std::uint32_t n) const;
  std::string TexteMatiereBilan(std::uint32_t n) const;
  // Dates in "dd/mm/yyyy" rather than "dd/mm/yy".
  bool DatesLongues = false;

 private:
  void Totaliser();
  void CalculerCles();
  std::vector<std::uint32_t> LignesDesPaires(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& paires) const;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> Paires(const std::vector<std::uint32_t>& lignes) const;

  TNetBase* Base = nullptr;
  std::uint32_t Session = 0;
  std::uint32_t PlacesParJour = 1;
  std::string ColonneTri = "1";
  bool Plie = false;
  std::vector<TLigneBilanSession> Rangees;
  std::vector<std::uint32_t> Listees;  // indexes into Rangees
  std::vector<std::uint32_t> ProfesseursParRang;
};

}  // namespace brevanor
