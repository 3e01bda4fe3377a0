#pragma once
// The student identity window without its window. With one student selected: the texts of his
// card (names, sex, birth line with "(Majeur)" read at the application's date, nationality,
// address, mobile phone and consent, e-mail, national number) and his schooling lines (date and
// reason of leaving, origin), read without creating anything; the consent to SMS switched by
// one order. With several: the analysis of the selection, the four lists of the multiple
// editors (town of birth, nationality, origin, exit reason) with the item each shows, the date
// of leaving in common, the SMS box and the sex list, and the changes sent to the whole
// selection, each in one base transaction rolled back whole on a refusal, which shows its own
// message.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/orders/Genres.h"
#include "ui/resources/models/MultiSelectionEleves.h"

namespace brevanor {

class TNetBase;

// ---- One student

struct TVueIdentiteEleve {
  bool Existe = false;
  std::string Nom;  // the name and the three first names joined by single blanks
  bool Feminin = false;
  // Ne empty: no birth line ("Né(e)" shows with a date, a town or a nationality of birth).
  std::string Ne, DateNaissance, Majeur, LieuNaissance, Nationalite;
  std::array<std::string, 4> Adresses;
  std::string CodePostal, Ville, Pays;
  std::string Portable;
  bool AccepteSMS = false;
  std::string Email, NumeroNational;
  // The schooling lines: the leaving line shows with a date of leaving or a reason; the reason
  // " (Motif : label)" beside it; the origin's label (empty: hidden).
  bool SortieVisible = false;
  std::string Sortie, Motif, Provenance;
};
// aujourdhui: the day "(Majeur)" is read at (18 years reached, the birthday counting from its
// own day).
TVueIdentiteEleve LireVueIdentiteEleve(TNetBase* base, std::uint32_t eleve, double aujourdhui);
// The application's date.
TVueIdentiteEleve LireVueIdentiteEleve(TNetBase* base, std::uint32_t eleve);

// The consent to SMS of student N switched by its order (the table's position kept): true and
// the new consent when accepted; a refusal is shown and changes nothing.
bool BasculerAccepteSMSEleve(TNetBase* base, std::uint32_t eleve, bool& accepte);

// The identity title: "Identité" for one student, "Identité (N élèves sélectionnés)" for N.
std::string TitreIdentiteEleve(std::size_t selectionnes);

// ---- Several students

// The four lists of the multiple editors, by their tag.
enum class ListeIdentiteMulti : std::uint8_t { LieuNaissance = 1, Nationalite, Provenance, MotifSortie };
inline constexpr ListeIdentiteMulti ListesIdentiteMulti[] = {ListeIdentiteMulti::LieuNaissance,
                                                             ListeIdentiteMulti::Nationalite,
                                                             ListeIdentiteMulti::Provenance,
                                                             ListeIdentiteMulti::MotifSortie};
// The sex list: "Tel quel", "Féminin", "Masculin".
TListeGenre ListeSexesMulti();

class TModeleIdentiteMulti {
 public:
  explicit TModeleIdentiteMulti(TNetBase* base);

  std::vector<std::uint32_t> Selection;
  THandleMultiSelIdentEleve MultiSelection;  // of the current year

  // The lists filled, the selection analysed (its first student the reference), the items and
  // the common date of leaving set.
  void AnalyserSelection(const std::vector<std::uint32_t>& selection);
  // "Tel quel" first in each list, then "Aucune" (0) and the towns' labels, "Aucune" (0) and
  // the countries' nationalities in nationality order, "Aucune provenance" (0) and the
  // origins, "Aucun motif de sortie" (0) and the exit reasons.
  const TListeGenre& Liste(ListeIdentiteMulti liste) const { return Listes[Indice(liste)]; }
  // Item 0 when the students differ; otherwise the item of the first student's value (item 1
  // for none).
  int Item(ListeIdentiteMulti liste) const { return Items[Indice(liste)]; }
  // The item standing for the article chosen in the reference-list editor: for the towns and
  // the nationalities the item carrying its number, for the origins and the exit reasons the
  // first item of its label; -1 when none.
  int ItemDeReference(ListeIdentiteMulti liste, std::uint32_t numero) const;
  // The common date of leaving; 0 when the students differ or have none.
  double DateSortie = 0;
  TEtatCaseMultiSelection EtatCaseSMS() const { return MultiSelection.EtatSMS(); }
  // 0 mixed, 1 all female, 2 all male.
  int IndexSexe() const { return MultiSelection.EtatSexe(); }

  // An item chosen: nothing for item 0 or no item; otherwise its value sent to the selection.
  bool ChoisirItem(ListeIdentiteMulti liste, int item);
  // The sex list's item: 0 each student's own sex of the last analysis, 1 female, 2 male.
  bool AppliquerSexe(int item);
  // The SMS box's new state (0 clear, 1 ticked, 2 grey): clear refuses for all, grey gives each
  // student back the consent of the last analysis, ticked gives it to every student who has a
  // mobile number (those without one are counted in a message and keep refusing).
  bool AppliquerAccepteSMS(std::uint8_t etat);
  bool AppliquerDateSortie(double date);

 private:
  static std::size_t Indice(ListeIdentiteMulti liste) { return static_cast<std::size_t>(liste) - 1; }
  TNetBase* Base;
  std::array<TListeGenre, 4> Listes;
  std::array<int, 4> Items{};
};

}  // namespace brevanor
