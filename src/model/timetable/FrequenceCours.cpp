/*
 * Works out which week frequency to show for a course, then turns it into a label and a flag
 * saying whether the choice of week forces it. The current-course form reads the record and hands
 * it to the general form.
 */
#include "model/timetable/FrequenceCours.h"

#include "core/objects/Frequences.h"
#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/GrilleOuvree.h"

namespace brevanor {

std::uint8_t FrequenceEffectiveCours(TNetBase* base, const TypeCours& cours) {
  if (cours.Parente != PC_CoursFils) return cours.Periode;
  const bool place = cours.Etat == EC_Impose || cours.Etat == EC_ToujoursPose || cours.Etat == EC_Pose;
  if (place || cours.Periode == PS_SemaineAB) return cours.Periode;
  TypeCours pere;
  // An unplaced child of Periode 0 under a father of Periode 1 shows PS_SemaineQ; so does one
  // whose father cannot be read.
  if (TCours::Lire(base, cours.CoursPere, pere) && pere.Periode == PS_SemaineAB) return cours.Periode;
  return PS_SemaineQ;
}

void LibelleFrequenceCours(TNetBase* base, const TypeCours& cours, std::string& texte, bool& force) {
  const std::uint8_t f = FrequenceEffectiveCours(base, cours);
  const std::uint8_t choix = cours.ChoixSemaine;
  if (cours.Place < GrilleDeBase(base).PlaceNonPlacee) {
    texte = LibelleFrequence(f);
    force = (choix == 1 && f == PS_SemaineA) || (choix == 2 && f == PS_SemaineB);
    return;
  }
  // Unplaced, the choice replaces the label: choice 1 with PS_SemaineQ gives the week A label,
  // forced.
  force = (choix == 1 || choix == 2) && f != PS_SemaineAB;
  texte = LibelleFrequence(choix == 1 ? static_cast<std::uint8_t>(PS_SemaineA) : (choix == 2 ? static_cast<std::uint8_t>(PS_SemaineB) : f));
}

void LibelleFrequenceCoursCourant(TNetBase* base, std::string& texte, bool& force) {
  texte.clear();
  force = false;
  TNetGenre* t = TCours::Table(base);
  if (t == nullptr || t->Curseur() == nullptr) return;
  TypeCours cours;
  if (!TCours::Lire(base, TypeQo::ArticleCourant(t->Curseur()), cours)) return;
  LibelleFrequenceCours(base, cours, texte, force);
}

}  // namespace brevanor
