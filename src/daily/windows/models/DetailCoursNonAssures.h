#pragma once
// The detail lines of the courses held in the place of a course not held: one line per course
// (its teachers, classes, subject and rooms on the line's week, its day and steps), grouped by
// a key the caller gives (the row of its list for which the lines are shown). The lists of
// absences and of courses not held show them in a small dialog; their prints read them too.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/kit/models/TableAffichage.h"

namespace brevanor {

class TNetBase;

// Longest stored text of a line; a longer one is cut and flagged in Tronques.
inline constexpr std::size_t LongueurTexteDetail = 255;
enum : std::uint8_t { TD_Professeurs = 1, TD_Classes = 2, TD_Matiere = 4, TD_Salles = 8 };

struct TypeLigneDetailCoursNonAssures {
  std::uint8_t TypeLigne = 0;
  std::string Professeurs, Classes, Matiere, Salles;
  double Date = 0;
  std::int32_t PasDebut = 0, PasFin = 0;
  std::uint32_t Cle = 0;
  std::uint32_t Cours = 0;
  std::int32_t Semaine = 0;
  std::uint8_t Tronques = 0;
  std::uint8_t FormatProfesseur = 0, FormatPartie = 0;
};

extern template class TTableAffichage<TypeLigneDetailCoursNonAssures>;
extern template class TIndexTableAffichage<TypeLigneDetailCoursNonAssures>;

// The lines: Index1 on the kind, key, teachers, date and first step; Index2 on the key then
// the kind. Both keep equal lines in their order of addition.
class TTableDetailCoursNonAssures : public TTableAffichage<TypeLigneDetailCoursNonAssures> {
 public:
  TTableDetailCoursNonAssures();
  TIndexTableAffichage<TypeLigneDetailCoursNonAssures>* Index1;
  TIndexTableAffichage<TypeLigneDetailCoursNonAssures>* Index2;
};

class TInfosAffichageDetailCoursNonAssures {
 public:
  explicit TInfosAffichageDetailCoursNonAssures(TNetBase* base);

  void Vider();
  static void ViderLigne(TypeLigneDetailCoursNonAssures& ligne) { ligne = {}; }
  // One line per course, in the order given. A course on exactly one week shows that week,
  // whatever week is given.
  void AjouterCours(std::uint8_t typeLigne, std::uint32_t cle, const std::vector<std::uint32_t>& cours,
                    std::int32_t semaine);
  // Line k (from 1) of the key's lines in key order; false (and an empty line) when there is
  // none.
  bool LireLigne(std::uint32_t cle, std::uint32_t rang, TypeLigneDetailCoursNonAssures& ligne) const;
  std::uint32_t NombreLignes(std::uint32_t cle) const;
  // The lines, in Index1's order, that come before the first line not below an all-zero line.
  std::uint32_t NombreLignesAvantCleNulle() const;
  void SetFormatNomProfesseur(std::uint8_t format) { FormatProfesseur = format; }
  void SetFormatNomPartie(std::uint8_t format) { FormatPartie = format; }
  std::uint8_t GetFormatNomProfesseur() const { return FormatProfesseur; }
  std::uint8_t GetFormatNomPartie() const { return FormatPartie; }

  // The texts of a line.
  std::string TexteDateDetail(const TypeLigneDetailCoursNonAssures& ligne) const;
  std::string TexteDureeDetail(const TypeLigneDetailCoursNonAssures& ligne) const;
  // The whole text, computed again from the course when the stored one was cut.
  std::string TexteProfesseursComplet(const TypeLigneDetailCoursNonAssures& ligne) const;
  std::string TexteClassesComplet(const TypeLigneDetailCoursNonAssures& ligne) const;
  std::string TexteSallesComplet(const TypeLigneDetailCoursNonAssures& ligne) const;
  std::string TexteMatiereComplet(const TypeLigneDetailCoursNonAssures& ligne) const;

  TNetBase* Base() const { return BaseLignes; }

 private:
  struct TTextes {
    std::string Professeurs, Classes, Matiere, Salles;
  };
  TTextes TextesDuCours(std::uint32_t cours, std::int32_t semaine, std::uint8_t formatProfesseur,
                        std::uint8_t formatPartie) const;
  std::uint32_t PositionDeLigne(std::uint32_t cle, std::uint32_t rang) const;

  TNetBase* BaseLignes;
  std::unique_ptr<TTableDetailCoursNonAssures> Lignes;
  std::uint8_t FormatProfesseur = 3;
  std::uint8_t FormatPartie = 0;
};

}  // namespace brevanor
