#include "engine/verifier/UniteMatiere.h"

#include "engine/verifier/ClasseMatiere.h"

namespace brevanor {

TVUniteDeCalculPlacementZonalMatiere::~TVUniteDeCalculPlacementZonalMatiere() = default;

std::int32_t TVUniteDeCalculPlacementZonalMatiere::PreparerSeul(TypeDiagnostics& s, TVListe* listeSimple,
                                                                TVListe* listePonderee, TVElementDe& ressource) {
  const std::int32_t r = TVUniteDeCalculPlacementZonal::PreparerSeul(s, listeSimple, listePonderee, ressource);
  Occupations.clear();
  ClasseU = dynamic_cast<TVClasseMatiere*>(&ressource);
  return r;
}

void TVUniteDeCalculPlacementZonalMatiere::CopierEtat(const TVUniteDeCalculPlacementZonal& source) {
  TVUniteDeCalculPlacementZonal::CopierEtat(source);
  Occupations.clear();
  const auto* s = dynamic_cast<const TVUniteDeCalculPlacementZonalMatiere*>(&source);
  ClasseU = s != nullptr ? s->ClasseU : nullptr;
}

const TVOccupationMatiere* TVUniteDeCalculPlacementZonalMatiere::Occupation(std::uint32_t matiere) const {
  auto it = Occupations.find(matiere);
  return it != Occupations.end() ? it->second.get() : nullptr;
}

TVOccupationMatiere& TVUniteDeCalculPlacementZonalMatiere::OccupationDe(std::uint32_t matiere) {
  std::unique_ptr<TVOccupationMatiere>& o = Occupations[matiere];  // made on first use
  if (!o) o = std::make_unique<TVOccupationMatiere>(ZonesUnite(), matiere);
  return *o;
}

bool TVUniteDeCalculPlacementZonalMatiere::AccepteMatieres(const TVCoursMatiere& cours, std::uint32_t i,
                                                           TVZoneJournee* journee) const {
  const TTableauIndices& matieres = cours.Matieres();
  for (std::int32_t k = 1; k <= matieres.GetNombreElements(); ++k) {
    const TVOccupationMatiere* o = Occupation(matieres.Element(k));
    if (o != nullptr && !o->AccepteCoursSurJournee(i, cours.Duree, journee)) return false;
  }
  return true;
}

void TVUniteDeCalculPlacementZonalMatiere::EnregistrerMatieres(const TVCoursMatiere& cours, std::uint32_t i,
                                                               const TVZoneJournee* journee) {
  const TTableauIndices& matieres = cours.Matieres();
  for (std::int32_t k = 1; k <= matieres.GetNombreElements(); ++k) OccupationDe(matieres.Element(k)).Ajouter(i, cours.Duree, journee);
  if (ClasseU == nullptr || ClasseU->EnReverification()) return;
  for (std::int32_t k = 1; k <= matieres.GetNombreElements(); ++k) {
    const auto* contraintes = ClasseU->ContraintesEnJeuDeMatiere(matieres.Element(k));
    if (contraintes == nullptr) continue;
    for (const TVContrainteMatiere* c : *contraintes) {
      const TContrainteMatiereZones z = c->PourZones();
      OccupationDe(c->Matiere(0)).AppliquerContrainte(i, z, journee);
      if (c->MemeMatiere()) continue;
      TVOccupationMatiere& seconde = OccupationDe(c->Matiere(1));
      seconde.AppliquerContrainte(i, z, journee);
      if ((z.Genre == 4 || z.Genre == 5) && !matieres.Contient(c->Matiere(1))) seconde.Ajouter(i, cours.Duree, journee);
    }
  }
}

bool TVUniteDeCalculPlacementZonalMatiere::AccepteCours(std::uint32_t i, TypeDiagnostics ensemble,
                                                        const TVCoursZonal& cours) const {
  if (!TVUniteDeCalculPlacementZonal::AccepteCours(i, ensemble, cours)) return false;
  return ClasseU == nullptr || AccepteMatieres(static_cast<const TVCoursMatiere&>(cours), i, nullptr);
}

void TVUniteDeCalculPlacementZonalMatiere::PoserCours(std::uint32_t i, TypeDiagnostics ensemble, bool& plein,
                                                      const TVCoursZonal& cours) {
  TVUniteDeCalculPlacementZonal::PoserCours(i, ensemble, plein, cours);
  if (ClasseU != nullptr) EnregistrerMatieres(static_cast<const TVCoursMatiere&>(cours), i, nullptr);
}

bool TVUniteDeCalculPlacementZonalMatiere::AccepteJournee(TVZoneJournee& journee, std::uint32_t i,
                                                          const TVCoursZonal& cours, TypeDiagnostics ensemble) {
  if (!TVUniteDeCalculPlacementZonal::AccepteJournee(journee, i, cours, ensemble)) return false;
  return ClasseU == nullptr || AccepteMatieres(static_cast<const TVCoursMatiere&>(cours), i, &journee);
}

void TVUniteDeCalculPlacementZonalMatiere::PoserJournee(TVZoneJournee& journee, std::uint32_t i,
                                                        const TVZoneJournee* autre, bool& plein,
                                                        const TVCoursZonal& cours, TypeDiagnostics ensemble) {
  TVUniteDeCalculPlacementZonal::PoserJournee(journee, i, autre, plein, cours, ensemble);
  if (ClasseU != nullptr) EnregistrerMatieres(static_cast<const TVCoursMatiere&>(cours), i, &journee);
}

std::int32_t TVUniteDeCalculPlacementZonalMatiere::ListeSousContraintes(TVListe& liste, std::int32_t& mode) const {
  const TVListe* l = ListeCourante();
  if (l == nullptr || ClasseU == nullptr) {
    mode = 0;
    return liste.Nombre();
  }
  const auto contraintesDe = [this](const TVCoursMatiere& c, const auto& visite) {
    for (std::int32_t k = 1; k <= c.Matieres().GetNombreElements(); ++k)
      if (const auto* cs = ClasseU->ContraintesEnJeuDeMatiere(c.Matieres().Element(k)))
        for (const TVContrainteMatiere* x : *cs) visite(x);
  };
  for (std::int32_t i = 0; i < l->Nombre(); ++i) {
    auto* c = static_cast<TVCoursMatiere*>(l->Element(i));
    if (c == nullptr || ClasseU->EnReverification()) continue;
    bool avec = false;
    contraintesDe(*c, [&](const TVContrainteMatiere*) { avec = true; });
    if (avec) (void)liste.Ajouter(c);
  }
  bool decide = false;
  std::uint32_t matiere = 0;
  if (mode != -1 && l->Nombre() > 2) {
    for (std::int32_t i = 0; i < liste.Nombre(); ++i) {
      const auto* c = static_cast<const TVCoursMatiere*>(liste.Element(i));
      if (c->Matieres().GetNombreElements() <= 1) continue;
      contraintesDe(*c, [&](const TVContrainteMatiere* x) {
        if (x->GenreContrainte() != 2) return;
        if (x->MemeMatiere()) {
          decide = true;
          matiere = x->Matiere(0);
        } else if (mode != 1) {
          decide = false;
        }
      });
    }
  }
  if (decide && liste.Nombre() > 2) {
    mode = 1;
    Entrelacer(liste, matiere);
  } else {
    mode = 0;
  }
  return liste.Nombre();
}

void TVUniteDeCalculPlacementZonalMatiere::Entrelacer(TVListe& liste, std::uint32_t matiere) {
  EntrelacerListe(liste, [matiere](const TVElementDe* e) {
    return e != nullptr && static_cast<const TVCoursMatiere*>(e)->Matieres().Contient(matiere);
  });
}

void TVUniteDeCalculPlacementZonalMatiere::PlacerAvecJours(TypeDiagnostics ensemble, std::uint32_t masqueJours,
                                                           TVListe& liste) {
  (void)PlacerListe(ensemble, masqueJours, &liste);
  (void)PlacerListe(ensemble, 0, nullptr);
}

}  // namespace brevanor
