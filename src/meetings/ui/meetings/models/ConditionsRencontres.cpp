/*
 * Checks what a base needs for meetings in a fixed order, students first, then guardians, then a
 * teaching course, and words a message for the first check that fails, so a user learns of one
 * missing thing at a time.
 */
#include "meetings/ui/meetings/models/ConditionsRencontres.h"

#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/courses/Eleves.h"
#include "model/courses/LiensPersonnes.h"
#include "model/people/Responsables.h"

namespace brevanor {

namespace {
// A normal teaching course that is not a child exists (the walk stops at the first).
bool crCoursNormalExiste(TNetBase* base) {
  bool existe = false;
  (void)TCours::PourChaqueSelon(
      base, [](const TypeCours& c) { return c.StatutCours == SC_EnseignementNormal && c.Parente != PC_CoursFils; },
      [&existe](std::uint32_t) { return existe = true; });
  return existe;
}
}  // namespace

TManqueRencontres ManqueRencontres(TNetBase* base) {
  TManqueRencontres m;
  // Without a base both texts stay empty, so Manque() answers false just as for a complete base.
  if (base == nullptr) return m;
  // The course walk comes last in this chain, so it runs only once students and guardians are
  // found.
  if (!GestionParEleveDeBase(base) || TEleve::Nombre(base) == 0)
    m.Texte = TraduireOuCle("WinAffRencontreCreerElevesPourGerer") + "\r\n" +
              TraduireOuCle("WinAffRencontreImporterOuActiverEleves");
  else if (TAccesResponsables::Nombre(base) == 0)
    m.Texte = TraduireOuCle("WinAffRencontreCreerResponsablesPourGerer") + "\r\n" +
              TraduireOuCle("WinAffRencontreAccesResponsables");
  else if (!crCoursNormalExiste(base))
    m.Texte = TraduireOuCle("WinAffRencontreCreerCoursPourGerer");
  // The title is set only beside a text, which keeps the two empty or filled together.
  if (m.Manque()) m.Titre = TraduireOuCle("WinAffRencontreGestionImpossible");
  return m;
}

}  // namespace brevanor
