#pragma once
// The teacher career frame without its window: copies of the teacher's record and of his
// administrative record with one modified flag each (the shape's TCopiesIdentiteProfesseur), the
// Validate state, and one method per edit: the five lists (grade, echelon, recruitment
// discipline, modalities of assignment and of service), the four dates taken from the picker,
// the diploma and the inspector's name (60 characters) and the inspection mark. Loading creates
// nothing: a teacher without administrative record gets a new record's copy, created by the
// dialog's orders only when it was changed. In consultation no edit changes anything.
#include <cstdint>
#include <string>

#include "model/orders/Genres.h"
#include "ui/sheets/teachers/models/CadreIdentiteProfesseur.h"

namespace brevanor {

class TNetBase;
class TNetGenre;

enum class ListeCarriere : std::uint8_t { Grade, Echelon, Discipline, ModaliteAffectation, ModaliteService };
enum class DateCarriere : std::uint8_t { Grade, Echelon, Affectation, Inspection };
enum class TexteCarriere : std::uint8_t { Diplome, NomInspecteur };

class TModeleCarriereProfesseur {
 public:
  static constexpr std::size_t LargeurTexte = 60;
  // The picker opens at 40 % of the main window's width.
  static constexpr std::uint8_t PositionSelecteur = 40;

  TModeleCarriereProfesseur(TNetBase* base, bool consultation);

  // The teacher's records copied, the flags cleared, the lists filled.
  void Charger(std::uint32_t professeur);

  TCopiesIdentiteProfesseur Copies;
  TEtatValidation Validation;

  // ---- The lists: their items (text, number carried), the item of the stored value (-1 when
  // it has none), the item chosen (item 0, or an item out of range, stores the kind's empty
  // article), an article chosen elsewhere (the reference-list editor, the chooser).
  const TListeGenre& Items(ListeCarriere liste) const;
  int Item(ListeCarriere liste) const;
  std::uint32_t Valeur(ListeCarriere liste) const;
  void Choisir(ListeCarriere liste, int item);
  void ChoisirArticle(ListeCarriere liste, std::uint32_t numero);
  // The lists filled again from the base (after the reference-list editor).
  void RemplirListes();
  // The reference-list editor's title key of a list ("FicLstEditionGrades"...); nil: none.
  static const char* CleEditeur(ListeCarriere liste);
  // The kind's table of a list (nil for the echelons), whose position the editors keep.
  TNetGenre* Table(ListeCarriere liste) const;

  // ---- The dates (0: none): the picker's title key, what it proposes (the stored date, else
  // now), and the date it gave back: the proposal taken back unchanged on an empty date keeps it
  // empty; a different date sets the flag of the record that holds it.
  double Date(DateCarriere date) const;
  static const char* CleTitre(DateCarriere date);
  double DateProposee(DateCarriere date, double maintenant) const;
  void SaisirDate(DateCarriere date, double choisie, double maintenant);
  // The short date format; empty for none.
  std::string TexteDate(DateCarriere date) const;

  // ---- The texts, stored cut to 60 characters.
  std::string Texte(TexteCarriere champ) const;
  void SaisirTexte(TexteCarriere champ, const std::string& texte);

  // ---- The mark: shown in fixed notation with two decimals, edited with "." as separator; a
  // text that is no number is refused (false).
  std::string TexteNote() const;
  std::string TexteEditionNote() const;
  bool SaisirNote(const std::string& texte);

  // "Identité", or "Identité de " and the teacher's name (format 5).
  std::string Titre() const;

 private:
  void Signaler(bool& drapeau, bool change);
  TNetBase* Base;
  bool Consultation;
  TListeGenre Listes[5];
};

// The dialog's orders: those of the shape's copies (EnvoisIdentiteProfesseur).
TEnvoisCadre EnvoisCarriereProfesseur(TNetBase* base, const TCopiesIdentiteProfesseur& copies);

// The text of a teacher's support: "WinAffVSProfesseurPrincipal" for 0,
// "WinAffVSProfesseurSecondaire" for 1, "WinAffVSProfesseurGele" for any other value, translated.
std::string TexteSupport(std::uint8_t support);

}  // namespace brevanor
