#pragma once
// The orders that link class parts, the procedures the windows call on the link table, and
// the two commands of the class-parts window (re-establishing the possible links, removing
// the pupils of parts), which talk to the user through the window's own interface.
//  - TOrdreLierLesParties (NumeroPartie1, NumeroPartie2, Obligatoire, CreationManuelle): a
//    part with itself or parts of two classes: success, nothing written; else each
//    direction created with both flags or given them: all or nothing, the first failure
//    (107, 4 or 5, none) is the order's result and the order path undoes the rest;
//  - TOrdreLierLaPartieAuxParties (NumeroPartie, Obligatoire, CreationManuelle, then the
//    array TableauPartiesDeClasse after the common part): one TOrdreLierLesParties per
//    element, each keeping what it wrote, failures gathered under (107, 5, none).
// Part numbers travel as idents; one that does not convert sets ErreurConversion (107, 11).
#include <cstdint>
#include <string>
#include <vector>

#include "model/orders/OrdresDB.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"

namespace brevanor {

class TResultatParCode;

class TOrdreLierLesParties : public TOrdreDBReseauModal {
  BV_CLASSE(TOrdreLierLesParties)

 public:
  TOrdreLierLesParties() = default;
  TOrdreLierLesParties(TNetQo* table, std::uint32_t p1, std::uint32_t p2, bool obligatoire, bool manuelle,
                       std::uint8_t mode);
  void Construire() override;
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  TResultat* Traiter() override;

 private:
  std::uint32_t P1 = 0, P2 = 0;
  bool Obligatoire = false, Manuelle = false;
};

class TOrdreLierLaPartieAuxParties : public TOrdreDBReseauModal {
  BV_CLASSE(TOrdreLierLaPartieAuxParties)

 public:
  TOrdreLierLaPartieAuxParties() = default;
  TOrdreLierLaPartieAuxParties(TNetQo* table, std::uint32_t partie, std::vector<std::uint32_t> parties,
                               bool obligatoire, bool manuelle, std::uint8_t mode);
  void Construire() override;
  void SerialiserModeRequete(IFormatter* f) override;
  void DeserialiserModeRequete(IFormatter* f) override;
  TResultat* Traiter() override;
  // Each element is an order of its own.
  bool TransactionEntiere() const override { return false; }

  std::vector<std::uint32_t> TableauPartiesDeClasse;

 private:
  std::uint32_t Partie = 0;
  bool Obligatoire = false, Manuelle = false;
};

// The procedures the windows call on the link table of the base: each runs its order with
// Executer and no behaviour, hands an error into resultat and answers whether it succeeded
// (mode 0 apply, 1 check only, 2 check every element then apply). A created link becomes current.
bool CreerRelationPartiesDeClasse(TNetBase* base, const TypeRelationPartiesDeClasse& modele,
                                  TResultatParCode** resultat, std::uint8_t mode = 0);
bool SupprimerRelationPartiesDeClasseCourante(TNetBase* base, bool forcer, TResultatParCode** resultat,
                                              std::uint8_t mode = 0);
bool SupprimerTableauDeRelationsPartiesDeClasse(TNetBase* base, const std::vector<std::uint32_t>& liens,
                                                TResultatParCode** resultat, std::uint8_t mode = 0);
// The links (p1, p2) and (p2, p1) deleted, when any.
bool DelierLesParties(TNetBase* base, std::uint32_t p1, std::uint32_t p2, TResultatParCode** resultat,
                      std::uint8_t mode = 0);
// A flag (Obligatoire, or CreationManuelle when manuelle) of the current link, of a link
// (missing: (107, 3, its number)), of an array of links, or of both directions of two parts.
bool ModifierDrapeauRelationCourante(TNetBase* base, bool manuelle, bool valeur, TResultatParCode** resultat,
                                     std::uint8_t mode = 0);
bool ModifierDrapeauRelation(TNetBase* base, std::uint32_t lien, bool manuelle, bool valeur,
                             TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierDrapeauTableauRelations(TNetBase* base, const std::vector<std::uint32_t>& liens, bool manuelle,
                                     bool valeur, TResultatParCode** resultat, std::uint8_t mode = 0);
bool ModifierDrapeauLien(TNetBase* base, std::uint32_t p1, std::uint32_t p2, bool manuelle, bool valeur,
                         TResultatParCode** resultat, std::uint8_t mode = 0);
bool LierLesParties(TNetBase* base, std::uint32_t p1, std::uint32_t p2, bool obligatoire, bool manuelle,
                    TResultatParCode** resultat, std::uint8_t mode = 0);
bool LierLaPartieAuxParties(TNetBase* base, std::uint32_t partie, const std::vector<std::uint32_t>& parties,
                            bool obligatoire, bool manuelle, TResultatParCode** resultat, std::uint8_t mode = 0);

// What the class-parts window gives its two commands.
struct IFenetrePartiesDeClasse {
  virtual ~IFenetrePartiesDeClasse() = default;
  // The selection of the display: classes (genre 2) and class parts (genre 3).
  virtual std::vector<TComposanteGroupe> Selection() = 0;
  // A question with Yes and No; true for Yes.
  virtual bool Confirmer(const std::string& texte) = 0;
  // An information with OK.
  virtual void Informer(const std::string& texte) = 0;
  // An information with a check box, unchecked at first; whether the user ticked it.
  virtual bool InformerAvecCase(const std::string& texte, const std::string& libelleCase) = 0;
  virtual void ActualiserAffichages() = 0;
  // The extraction marks cleared, then set on the groups or courses given.
  virtual void ExtraireGroupes(const std::vector<std::uint32_t>& groupes) = 0;
  virtual void ExtraireCours(const std::vector<std::uint32_t>& cours) = 0;
  // Shows a display of the timetable work group ("GROUPE", "COURS").
  virtual void AfficherListe(const std::string& nom) = 0;
  // Removes every pupil from the parts (the pupil records).
  virtual void SupprimerEleves(const std::vector<std::uint32_t>& parties) = 0;
};

// The class parts of the selection: a class stands for its parts, a part for itself; each once.
std::vector<std::uint32_t> PartiesDeLaSelection(TNetBase* base, const std::vector<TComposanteGroupe>& selection);
// Re-establishes the possible links of the parts of the selection (after confirmation),
// reports the obstacles and, by the user's choice, extracts them.
void RetablirLiensDesParties(TNetBase* base, IFenetrePartiesDeClasse& fenetre);
// The text of the report (empty when there is no obstacle) and the choice its check box
// gives (1 groups, 2 courses, 3 both).
std::string TexteBilanLiens(TNetBase* base, const std::vector<TObstacleLien>& obstacles, std::int32_t& choix,
                            std::string& libelleCase);
// Removes the pupils of the parts of the selection, after confirmation.
void SupprimerElevesDesParties(TNetBase* base, IFenetrePartiesDeClasse& fenetre);

// Registers the two orders.
void InitialiserOrdresLiensParties();

}  // namespace brevanor
