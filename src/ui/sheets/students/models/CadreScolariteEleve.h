#pragma once
// The student schooling frame without its window: a copy of the student's record, its modified
// flag, the Validate state, the exit-reason and origin lists with the items of the stored
// values, and one method per edit (reason and origin by item or chosen in the reference-list
// editor, the date of leaving the school typed or deleted). The frame sends no order: the
// dialog stores the copy through the student's order (EnvoisScolariteEleve) in its transaction.
#include <cstdint>
#include <string>

#include "model/courses/Eleves.h"
#include "ui/sheets/models/CadreEnDialogue.h"

namespace brevanor {

class TNetBase;

class TModeleScolariteEleve {
 public:
  explicit TModeleScolariteEleve(TNetBase* base);

  // The record copied, the lists filled, the flag cleared; false when the student does not exist.
  bool Charger(std::uint32_t eleve);

  std::uint32_t NumeroEleve = 0;
  TypeEleve Eleve;
  bool Modifie = false;
  TEtatValidation Validation;

  // "Aucun motif de sortie" (0) then the exit reasons' labels in label order; "Aucune
  // provenance" (0) then the origins' labels; the item whose text is the stored value's label
  // (the first of that text), item 0 for none.
  TListeGenre Motifs, Provenances;
  void RemplirListes();
  int ItemMotif() const;
  int ItemProvenance() const;
  // An item chosen: its number (0 for item 0), the flag when it differs, Validate enabled.
  void ChoisirMotif(int item);
  void ChoisirProvenance(int item);
  // A record chosen in the reference-list editor: when it differs, the value, the flag and
  // Validate; the lists filled again in every case.
  void ChoisirReferenceMotif(std::uint32_t motif);
  void ChoisirReferenceProvenance(std::uint32_t provenance);
  // The date of leaving: stored when it differs (true then); Delete gives 0 and marks in every
  // case.
  bool SaisirDateSortie(double date);
  void EffacerDateSortie();

  // "Information de scolarité pour %s" with the first word of the first name, a blank and the
  // name.
  std::string Titre() const;

 private:
  void Choisir(std::uint32_t& valeur, std::uint32_t nouvelle);
  void ChoisirReference(std::uint32_t& valeur, std::uint32_t nouvelle);
  TNetBase* Base;
};

// The order that stores the copy when it was modified.
TEnvoisCadre EnvoisScolariteEleve(TNetBase* base, std::uint32_t eleve, const TypeEleve& copie, bool modifie);

}  // namespace brevanor
