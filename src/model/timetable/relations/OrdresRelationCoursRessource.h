#pragma once
// The timetable orders that change course-resource relations, and the procedures the windows
// call to run them. Each order carries the base number (TOrdreEmploiDuTemps) and runs
// through the order path, so that an order that fails leaves nothing behind:
//  - create on a model: request the model's 56-byte wire form; response the created ident;
//  - modify on a model: request the relation's ident, then the model's wire form;
//  - modify the precisions: request the ident, the mask byte (1 subject, 2 alternation, 4
//    weighting, 8 group name), then the values of the bits set, in that order;
//  - delete: request the idents as an array of cardinals; all or nothing.
// A model whose references do not convert is never written: the request write raises the
// stream error and the order answers TErreurArgumentsInvalides. Reading a model that names
// missing records raises the stream error with the conversion's text.
#include <cstdint>
#include <string>
#include <vector>

#include "model/orders/OrdreEmploiDuTemps.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor {

class TResultat;
class TOrdreDBReseauModal;

// A deleting order takes its resource out of every course that has it on some week: through
// the facade opened with the order's mode, each relation of the resource is given no week; a
// refusal (or no facade while there are relations) raises 105 with the resource's number.
void RetirerRessourceDesCours(TOrdreDBReseauModal* ordre, std::uint8_t genre, std::uint32_t ressource);

// The bits of the precision order's mask.
enum : std::uint8_t { MPMatiere = 1, MPAlternance = 2, MPPonderation = 4, MPNomGroupe = 8 };

// What the four orders share: the model, the relation, the precisions and the array.
class TOrdreRelationCoursRessource : public TOrdreEmploiDuTemps {
  BV_CLASSE(TOrdreRelationCoursRessource)

 public:
  TOrdreRelationCoursRessource() = default;
  TOrdreRelationCoursRessource(TContexteApplication* contexte, std::uint32_t numeroBase)
      : TOrdreEmploiDuTemps(contexte, numeroBase) {}

  TypeRelationCoursRessource Modele;
  std::uint32_t Relation = 0;       // the relation to change; the created one after a creation
  std::uint8_t Masque = 0;
  std::uint32_t Matiere = 0, Alternance = 0, Ponderation = 0;
  std::string NomGroupe;
  std::vector<std::uint32_t> Relations;

 protected:
  // The model in its wire form; false (nothing written) when a reference does not convert.
  void EcrireModele(IFormatter* f);
  void LireModele(IFormatter* f);
  void EcrireRelation(IFormatter* f) const;
  void LireRelation(IFormatter* f);
  // The model's references name existing records (the resource in its genre's table).
  bool ReferencesExistent(const TypeRelationCoursRessource& article) const;
  // The record written over relation N, its course stamped as changed; nil or the error.
  [[nodiscard]] TResultat* EcrireSur(std::uint32_t numero, const TypeRelationCoursRessource& article);
  [[nodiscard]] TResultat* MarquerCours(std::uint32_t cours);
  TNetBase* Base() const;
  bool EchecEcriture = false;  // the request could not be written
};

class TOrdreCreerRelationCoursRessourceSurModele : public TOrdreRelationCoursRessource {
  BV_CLASSE(TOrdreCreerRelationCoursRessourceSurModele)

 public:
  using TOrdreRelationCoursRessource::TOrdreRelationCoursRessource;
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  void SerialiserModeReponse(IFormatter* f) override;
  void DeserialiserModeReponse(IFormatter* f) override;
  TResultat* Traiter() override;
};

class TOrdreModifierRelationCoursRessourceSurModele : public TOrdreRelationCoursRessource {
  BV_CLASSE(TOrdreModifierRelationCoursRessourceSurModele)

 public:
  using TOrdreRelationCoursRessource::TOrdreRelationCoursRessource;
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  TResultat* Traiter() override;
};

class TOrdreModifierPrecisionRelationCoursRessource : public TOrdreRelationCoursRessource {
  BV_CLASSE(TOrdreModifierPrecisionRelationCoursRessource)

 public:
  using TOrdreRelationCoursRessource::TOrdreRelationCoursRessource;
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  TResultat* Traiter() override;
};

class TOrdreSupprimerRelationCoursRessource : public TOrdreRelationCoursRessource {
  BV_CLASSE(TOrdreSupprimerRelationCoursRessource)

 public:
  using TOrdreRelationCoursRessource::TOrdreRelationCoursRessource;
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  TResultat* Traiter() override;
};

// The procedures: each builds one order on base numeroBase of the context, runs it with
// Executer and no behaviour, hands its error into resultat (when given; the caller frees it)
// and frees the order.
// The created relation's number, 0 on failure.
std::uint32_t CreerRelationCoursRessource(TContexteApplication* contexte, std::int32_t numeroBase,
                                          const TypeRelationCoursRessource& modele, TResultat** resultat = nullptr);
bool ModifierRelationCoursRessource(TContexteApplication* contexte, std::int32_t numeroBase, std::uint32_t relation,
                                    const TypeRelationCoursRessource& modele, TResultat** resultat = nullptr);
// A default record with the course, genre, weeks and resource, then its creation.
std::uint32_t CreerRelationCoursRessourcePour(TContexteApplication* contexte, std::int32_t numeroBase,
                                              std::uint32_t cours, std::uint8_t genre,
                                              const TypeDomaineHebdomadaire& semaines, std::uint32_t ressource,
                                              TResultat** resultat = nullptr);
bool SupprimerRelationsCoursRessource(TContexteApplication* contexte, std::int32_t numeroBase,
                                      const std::vector<std::uint32_t>& relations, TResultat** resultat = nullptr);
// Mask bits as MPMatiere...; the group name is cut to 16 characters.
bool ModifierPrecisionRelationCoursRessource(TContexteApplication* contexte, std::int32_t numeroBase,
                                             std::uint32_t relation, std::uint8_t masque, const std::string& nomGroupe,
                                             std::uint32_t ponderation, std::uint32_t alternance,
                                             std::uint32_t matiere, TResultat** resultat = nullptr);
// The current relation edited in place by the caller, written through the modify-on-model
// order (the table's record reloaded first); true on success.
bool EcrireRelationCourante(TContexteApplication* contexte, std::int32_t numeroBase, TResultat** resultat = nullptr);

// Registers the orders' classes.
void InitialiserOrdresRelationCoursRessource();

}  // namespace brevanor
