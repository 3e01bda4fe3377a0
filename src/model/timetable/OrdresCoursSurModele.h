#pragma once
// The two timetable orders that write a whole course record at once: a new course from a
// model, and an existing course overwritten by a model (keeping its Position and Ident).
// On the wire the model is the course's 104-byte record, references as idents; a model
// whose references name nothing never travels: writing the request raises
// ESerialisationReferenceInvalide, and the order answers TErreurArgumentsInvalides.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "model/courses/Cours.h"
#include "model/orders/OrdreEmploiDuTemps.h"

namespace brevanor {

// A course record that cannot be converted to or from its wire form.
class ESerialisationReferenceInvalide : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TOrdreModifierCoursSurModele : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdreModifierCoursSurModele)

 public:
  TOrdreModifierCoursSurModele() = default;
  TOrdreModifierCoursSurModele(TContexteApplication* contexte, std::uint32_t numeroBase, const TypeCours& modele,
                               std::uint32_t cours)
      : TOrdreEmploiDuTemps(contexte, numeroBase), Cours(cours), Modele(modele) {}

  // The course table's current record and buffer are as they were afterwards. A missing
  // course: TErreurArticleInexistant; a model naming nothing: TErreurArgumentsInvalides;
  // else the timetable access's write-back.
  TResultat* Traiter() override;
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;

  std::uint32_t Cours = 0;
  TypeCours Modele;
};

class TOrdreCreerCoursSurModele : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdreCreerCoursSurModele)

 public:
  TOrdreCreerCoursSurModele() = default;
  TOrdreCreerCoursSurModele(TContexteApplication* contexte, std::uint32_t numeroBase, const TypeCours& modele)
      : TOrdreEmploiDuTemps(contexte, numeroBase), Modele(modele) {}

  // A model without alternation takes the one computed from its weeks; a model naming
  // nothing: TErreurArgumentsInvalides; else the timetable access's creation, the new
  // course's number in CoursCree (0 on failure). The course table's position is kept.
  TResultat* Traiter() override;
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  // The response carries the ident of the course created (0: none).
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;

  TypeCours Modele;
  std::uint32_t CoursCree = 0;
};

void InitialiserOrdresCoursSurModele();

}  // namespace brevanor
