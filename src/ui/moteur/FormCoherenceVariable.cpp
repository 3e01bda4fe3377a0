/*
 * Builds the models behind a coherence form for one base and passes resolution requests on to
 * ModeleVariable. The constructor creates the base's sources, reads the engine's grid, then makes
 * one model from the whole grid and one from its places per day. The docking methods give a null
 * widget, so a caller must test the result before using it.
 */
#include "ui/moteur/FormCoherenceVariable.h"

#include <QScrollArea>

#include "engine/constraints/SourceCoursBase.h"
#include "engine/models/SourcesModelesBase.h"
#include "engine/verifier/InterpretationEchec.h"

namespace brevanor {

// Defined ahead of the constructor because make_unique needs the complete type.
struct TFormCoherenceVariable::TEtat {};

TFormCoherenceVariable::TFormCoherenceVariable(TContexteApplication& contexte, std::int32_t numeroBase)
    : Etat(std::make_unique<TEtat>()), Sources(CreerSourcesCoherenceBase(contexte, numeroBase)) {
  // Read before either model is made, since both take their dimensions from it.
  TParametresGrilleMoteur grille;
  (void)LireParametresMoteur(contexte, numeroBase, grille, nullptr);
  ModeleVariable = std::make_unique<TModeleCoherenceVariable>(grille, Sources->Coherence);
  ModeleLignes = std::make_unique<TModeleListesResolution>(Sources->Listes, grille.Dimensions.PlacesParJour);
}

// A call made from a destructor runs this class's ReprendreControles, even if a derived class
// overrides it.
TFormCoherenceVariable::~TFormCoherenceVariable() { ReprendreControles(); }

void TFormCoherenceVariable::PreparerResolution(std::uint8_t mode, std::uint8_t genre, std::uint32_t numero,
                                                std::uint8_t genreSecondaire, std::uint32_t numeroSecondaire,
                                                const std::vector<std::uint32_t>& secondaires,
                                                const std::vector<std::uint32_t>& cours,
                                                const TypeDomaineHebdomadaire& semaines) {
  // Neighbouring arguments share types, such as secondaires and cours, so the compiler would not
  // notice two of them swapped.
  ModeleVariable->PreparerResolution(mode, genre, numero, genreSecondaire, numeroSecondaire, secondaires, cours,
                                     semaines);
}

void TFormCoherenceVariable::PreparerResolution(const TInterpretationEchec& /*echec*/) {}

QWidget* TFormCoherenceVariable::DockerIndisponibilites(QScrollArea*, QWidget*) { return nullptr; }
QWidget* TFormCoherenceVariable::DockerMaxima(QScrollArea*, QWidget*) { return nullptr; }
QWidget* TFormCoherenceVariable::DockerHorairesAmenages(QScrollArea*, QWidget*) { return nullptr; }
QWidget* TFormCoherenceVariable::DockerPlagesLibres(QScrollArea*, QWidget*) { return nullptr; }
QWidget* TFormCoherenceVariable::DockerDemiJournees(QScrollArea*, QWidget*) { return nullptr; }
QWidget* TFormCoherenceVariable::DockerCours(QScrollArea*, QWidget*) { return nullptr; }
QWidget* TFormCoherenceVariable::DockerContraintesMatieres(QScrollArea*, QWidget*, const std::vector<std::uint32_t>&) {
  return nullptr;
}
QWidget* TFormCoherenceVariable::DockerPoids(QScrollArea*, QWidget*) { return nullptr; }
QWidget* TFormCoherenceVariable::DockerListeCours(QScrollArea*, QWidget*, QWidget*) { return nullptr; }
QWidget* TFormCoherenceVariable::Docker(QScrollArea*, const std::vector<TEditeurResolution>&,
                                        const TInterpretationEchec&) {
  return nullptr;
}
void TFormCoherenceVariable::ReprendreControles() {}

// Gives back QWidget's own answer; returning true from an event filter would stop the event from
// reaching objet.
bool TFormCoherenceVariable::eventFilter(QObject* objet, QEvent* e) { return QWidget::eventFilter(objet, e); }

}  // namespace brevanor
