#pragma once
// The student orders whose work is the kind's own: the modification from a model (every
// field but the position and the ident), the deletion of every student, an address line, and
// the steps that reach other kinds through the base's student services (guardians, delegates
// and their councils, leaving the establishment, the change of school year); and the list of
// the student orders as the other kinds call them.
#include <cstdint>
#include <span>

namespace brevanor {

class TOrdreDBReseauModal;
class TResultat;
struct TOrdreAbstrait;

[[nodiscard]] TResultat* TraiterCreerEleveSurModele(TOrdreDBReseauModal* ordre);
[[nodiscard]] TResultat* TraiterModifierEleveSurModele(TOrdreDBReseauModal* ordre);
// The steps of a student's deletion on what points to it, in the order's mode; a refusal raised.
void SupprimerDependancesEleve(TOrdreDBReseauModal* ordre, std::uint32_t eleve, bool gestionParEleve);
[[nodiscard]] TResultat* TraiterSupprimerTousLesEleves(TOrdreDBReseauModal* ordre);
[[nodiscard]] TResultat* TraiterModifierAdresseEleve(TOrdreDBReseauModal* ordre);
[[nodiscard]] TResultat* TraiterDetacherEleveDeSonResponsable(TOrdreDBReseauModal* ordre);
[[nodiscard]] TResultat* TraiterCreerEleveDelegueSurModele(TOrdreDBReseauModal* ordre);
[[nodiscard]] TResultat* TraiterEnleverContraintesDEleveDelegue(TOrdreDBReseauModal* ordre);
[[nodiscard]] TResultat* TraiterChangerStatutDelegueEleve(TOrdreDBReseauModal* ordre);
[[nodiscard]] TResultat* TraiterChangerClasseEleve(TOrdreDBReseauModal* ordre);
[[nodiscard]] TResultat* TraiterEleveSurChangementAnneeScolaire(TOrdreDBReseauModal* ordre);
[[nodiscard]] TResultat* TraiterSurSortieEtablissement(TOrdreDBReseauModal* ordre);

// Every student order by its concrete class name, its base, its parameters and text widths.
std::span<const TOrdreAbstrait> OrdresAbstraitsEleves();

}  // namespace brevanor
