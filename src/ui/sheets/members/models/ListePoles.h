#pragma once
// The disciplinary poles list without a widget: the poles as rows (the pole standing for no
// pole, the one with an empty label, never among them, whatever the order), their order by
// label or by coordinator, the current pole's row, the label typed cut to its width, the
// creation and renaming answers, the coordinator's choice (the coordinator made a member of
// the pole in the same base transaction) and the deletion of the current pole. The pole
// records and their orders belong to the forecast model: the list reaches them through
// IPolesListe, which the program installs over them.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/displays/models/PlanningPole.h"

namespace brevanor {

class TNetBase;

// The pole list's column identifiers (entry 0 the placeholder) and its catalogue list.
inline constexpr std::uint8_t ColPoleLibelle = 1, ColPoleCoordinateur = 2;
inline constexpr std::uint8_t NumeroListePoles = 34;
inline constexpr std::uint8_t GenreSelectionPoles = 14;
inline constexpr std::size_t LongueurLibellePole = 30;
// The sort criteria.
inline constexpr std::uint8_t TriPolesLibelle = 1, TriPolesCoordinateur = 2;

struct TPoleDisciplinaire {
  std::uint32_t Numero = 0;
  std::string Libelle;
  std::uint32_t Coordinateur = 0;  // a teacher, 0: none
};

// The poles' services the list uses, besides the planning's (the current pole, the
// coordinator, the teacher relations). Each order answers false with its refusal's text when
// it is refused; the base's consultation mode refuses them on the order path.
class IPolesListe : public IPolesDisciplinaires {
 public:
  // Every pole of the base, in identifier order.
  virtual std::vector<TPoleDisciplinaire> Poles() = 0;
  virtual void DefinirPoleCourant(std::uint32_t pole) = 0;
  // A pole of that label created (its number answered); a pole renamed; a pole deleted with
  // its teacher relations.
  virtual bool CreerPole(const std::string& libelle, std::uint32_t& pole, std::string& refus) = 0;
  virtual bool RenommerPole(std::uint32_t pole, const std::string& libelle, std::string& refus) = 0;
  virtual bool SupprimerPole(std::uint32_t pole, std::string& refus) = 0;
};

// The program's poles (none until the forecast model installs its own: no pole, every order
// refused), and the installation of another (nil: the program's back).
IPolesListe& ServicesPoles();
void InstallerServicesPoles(IPolesListe* poles);

// The sort criterion of the pole list, for the program's life (reset with the other lists').
std::uint8_t& CritereTriPoles();

// A row of the list: the pole, its position in the label order, its coordinator's position in
// the teachers' name order (0: none).
struct TLignePole {
  TPoleDisciplinaire Pole;
  std::uint32_t RangLibelle = 0, RangCoordinateur = 0;
};

// The list's rows: every pole but the one with the empty label, by the criterion (1 the label,
// 2 the coordinator, the poles without one first; equal values and any other criterion in
// identifier order).
class TContenuListePoles {
 public:
  void Remplir(TNetBase* base, IPolesListe& poles, std::uint8_t critere);
  const std::vector<TLignePole>& Lignes() const { return Rangees; }
  // The row of a data row (1 for the first under the fixed rows); nil outside.
  const TLignePole* LigneDeRang(int rang) const;
  // The data row (from 1) of a pole; 0 when it is not listed.
  int RangDePole(std::uint32_t pole) const;

 private:
  std::vector<TLignePole> Rangees;
};

// The label as it reaches the orders: blanks trimmed at both ends, at most 30 characters
// (never cut inside a character).
std::string LibellePoleSaisi(std::string_view texte);

// A label entered on the creation row (pole 0) or on a pole's row: the order's answer; a new
// pole becomes the current one. False: the caller beeps and shows
// "FicRessoProfesseurDejaDansListe".
bool ValiderLibellePole(IPolesListe& poles, std::uint32_t pole, std::string_view texte);

// The coordinator's choice: one row per teacher in the teachers' name order, the empty
// teacher ("FicListePoleDisciplinaireAucun") included, the coordinator ticked.
struct TLigneChoixCoordinateur {
  std::uint32_t Professeur = 0;
  bool Vide = false, Coche = false;
  std::string Texte;  // the name and first name; the translated "Aucun" for the empty teacher
};
std::vector<TLigneChoixCoordinateur> LignesChoixCoordinateur(TNetBase* base, std::uint32_t coordinateur);

// The choice validated with the teacher ticked first (none: nothing ticked): a teacher becomes
// the pole's coordinator and, when he is not one yet, a member of it; nothing ticked or the
// empty teacher takes the coordinator away. One base transaction: the first refusal rolls the
// whole change back and is answered.
struct TResultatCoordinateur {
  bool Ecrit = false;
  std::string Refus;
};
TResultatCoordinateur AppliquerCoordinateurPole(TNetBase* base, IPolesListe& poles, std::uint32_t pole,
                                                std::optional<std::uint32_t> professeur);

// The deletion of the current pole: asked once with its label ("%s" of
// "FicListePoleDisciplinaireVoulezVousSupprimer"); on yes the current pole alone is deleted
// and the current pole becomes none, whatever the order's answer. Nothing in consultation or
// without a current pole. True when it was asked and confirmed.
std::string QuestionSuppressionPole(IPolesListe& poles);
bool SupprimerPoleCourant(IPolesListe& poles, bool consultation, const std::function<bool(const std::string&)>& confirmer);

}  // namespace brevanor
