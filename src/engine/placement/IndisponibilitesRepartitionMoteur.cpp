/*
 * Answers whether two teachers have enough shared free steps on one day for a course, from
 * occupancy flags kept per teacher and week word. Commencer drops those flags and, when a context
 * is held, looks the base up again; TempsCommun fills them through Occupees as pairs are asked.
 * Between two calls of Commencer a kept entry is reused without reading the timetable again. The
 * installer ties one instance's life to the main base.
 */
#include "engine/placement/IndisponibilitesRepartitionMoteur.h"

#include <array>

#include "engine/constraints/InfosBaseMoteur.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/SourceCoursBase.h"
#include "engine/constraints/ZoKAnnuel.h"
#include "model/courses/Cours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

TIndisponibilitesRepartitionMoteur::TIndisponibilitesRepartitionMoteur(TNetBase* base) : Base(base) { Commencer(); }

TIndisponibilitesRepartitionMoteur::TIndisponibilitesRepartitionMoteur(TContexteApplication& contexte,
                                                                     std::int32_t numeroBase)
    : Contexte(&contexte), Numero(numeroBase) {}

TIndisponibilitesRepartitionMoteur::~TIndisponibilitesRepartitionMoteur() = default;

void TIndisponibilitesRepartitionMoteur::Commencer() {
  Semaines.clear();
  Source.reset();
  if (Contexte != nullptr) Base = Contexte->BaseExistante(Numero);
  if (Base != nullptr) Grille = GrilleDeBase(Base);
}

// The reference stays good while other entries are added, since a std::map does not move its
// nodes; TempsCommun holds two of them at once.
const std::vector<bool>& TIndisponibilitesRepartitionMoteur::Occupees(std::uint32_t prof, std::uint64_t semaines) {
  const auto cle = std::make_pair(prof, semaines);
  if (const auto it = Semaines.find(cle); it != Semaines.end()) return it->second;
  if (!Source) Source = std::make_unique<TSourceCoursBase>(Base);
  std::array<TMotSemaines, 3> frequences{};
  for (std::size_t i = 0; i < 3; ++i) frequences[i] = MotDe(Grille.DomainesFrequences[i]);
  const std::uint32_t places = Grille.NombreJours * Grille.PasParJour;
  TypeZOKRessource semaine;
  RemplirSemaineSimple(*Source, Source.get(), frequences, places, GenreProfesseur, prof, false, semaines, false,
                       semaine);
  std::vector<bool> occupees(places, false);
  // One entry carrying the bit is enough to take the place, so a free place is free in all of
  // them.
  for (const TypeSimpleZOKRessource& demi : semaine)
    for (std::size_t p = 0; p < places && p < demi.size(); ++p)
      if ((demi[p] & CaseDispoGenre2) != 0) occupees[p] = true;
  return Semaines.emplace(cle, std::move(occupees)).first->second;
}

bool TIndisponibilitesRepartitionMoteur::TempsCommun(std::uint32_t cours, std::uint32_t a, std::uint32_t b) {
  if (Base == nullptr) Commencer();
  TypeCours c;
  // Without a base or a readable course nothing can be weighed, and the teachers are taken to have
  // a common time.
  if (Base == nullptr || !TCours::Lire(Base, cours, c)) return true;
  // A course record without weeks of its own is weighed over the whole year.
  const TMotSemaines semaines =
      c.DomaineCours.EstVide() ? MotDe(TypeDomaineHebdomadaire::AnneeEntiere()) : MotDe(c.DomaineCours);
  const std::vector<bool>& ea = Occupees(a, semaines);
  const std::vector<bool>& eb = Occupees(b, semaines);
  for (std::uint32_t jour = 0; jour < Grille.NombreJours; ++jour) {
    const bool matin = Grille.Ouvree(jour, 0), apresMidi = Grille.Ouvree(jour, 1);
    if (!matin && !apresMidi) continue;
    // A day worked only in the morning runs from 0 to FinMatin, one worked only in the afternoon
    // from DebutApresMidi to the day's end; with both, any steps between the halves count too.
    const std::uint32_t debut = matin ? 0 : Grille.DebutApresMidi;
    const std::uint32_t fin = apresMidi ? Grille.PasParJour : Grille.FinMatin;
    // Free steps need not follow each other: with a duration of 3, steps 0, 1 and 6 free for both
    // are enough.
    std::uint32_t libres = 0;
    for (std::uint32_t pas = debut; pas < fin && pas < Grille.PasParJour; ++pas) {
      const std::size_t p = static_cast<std::size_t>(jour) * Grille.PasParJour + pas;
      if (p < ea.size() && !ea[p] && !eb[p]) ++libres;
    }
    if (libres >= c.Duree) return true;
  }
  return false;
}

namespace {
using TIndisponibilitesEtats = TEtatsParBase<std::unique_ptr<TIndisponibilitesRepartitionMoteur>>;
const char irmCle = 0;
}  // namespace

void InstallerIndisponibilitesRepartitionMoteur(TContexteApplication& contexte) {
  TObjetParBase objet;
  objet.Moment = MomentObjetParBase::BasePrincipale;
  objet.Creer = [](TContexteApplication& c, std::int32_t numero) {
    if (TestIndisponibilitesRepartition(c, numero) != nullptr) return;
    auto& test = TIndisponibilitesEtats::Obtenir(c, &irmCle, numero);
    test = std::make_unique<TIndisponibilitesRepartitionMoteur>(c, numero);
    InstallerTestIndisponibilitesRepartition(c, numero, test.get());
  };
  objet.Liberer = [](TContexteApplication& c, std::int32_t numero) {
    auto* test = TIndisponibilitesEtats::Trouver(c, &irmCle, numero);
    if (test == nullptr) return;
    // Withdrawn before the state is removed, which destroys the test, and only if it is still the
    // one installed.
    if (TestIndisponibilitesRepartition(c, numero) == test->get()) InstallerTestIndisponibilitesRepartition(c, numero, nullptr);
    TIndisponibilitesEtats::Retirer(c, &irmCle, numero);
  };
  EnregistrerObjetParBase(contexte, std::move(objet));
}

}  // namespace brevanor
