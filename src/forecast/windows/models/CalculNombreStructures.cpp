// The calculation dialog's logic over the structure rows by MEF.
#include "forecast/windows/models/CalculNombreStructures.h"

#include "forecast/windows/models/LignesStructurePrev.h"
#include "forecast/windows/models/ListeMEFPrevision.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "kernel/Traduire.h"
#include "model/orders/ResultatParCode.h"

namespace brevanor {

// Copies the values of each detail row once, at construction; the reference to lignes itself is
// not stored. With 10 detail rows of which 3 are hidden, Toutes has 10 and Affichees 7.
TCalculNombreStructuresPrev::TCalculNombreStructuresPrev(TNetBase* base, TInfosAffichageStructureMefPrev& lignes,
                                                         IServicesListeMEF& services)
    : Base(base), Services(services) {
  for (const TLigneStructurePrev& l : lignes.Lignes()) {
    if (!lignes.EstDetail(l)) continue;
    const TLigneCalculStructure c{l.Source, l.GenreDuree, l.Effectif, l.Nombre};
    Toutes.push_back(c);
    if (l.Visible) Affichees.push_back(c);
  }
}

bool TCalculNombreStructuresPrev::CaseVisible() const { return LignesMelangees(Affichees); }

// The tick lives in the session of the base, so it outlasts this object.
bool TCalculNombreStructuresPrev::UniquementVides() const { return SessionPrevision(Base).CalculUniquementLignesVides; }

void TCalculNombreStructuresPrev::CocherUniquementVides(bool coche) {
  SessionPrevision(Base).CalculUniquementLignesVides = coche;
}

bool TCalculNombreStructuresPrev::ErreurVisible() const { return !TousCalculables(Base, Affichees); }

std::string TCalculNombreStructuresPrev::TexteExplication() {
  std::string texte;
  for (const char* cle : {"FicCalculNombreStructuresInfos1", "FicCalculNombreStructuresInfos2",
                          "FicCalculNombreStructuresInfos3", "FicCalculNombreStructuresInfos4"}) {
    // The line break goes before each line but the first, so the text does not end with one.
    if (!texte.empty()) texte += "\r\n";
    texte += TraduireOuCle(cle);
  }
  return texte;
}

std::string TCalculNombreStructuresPrev::TexteErreur() {
  return TraduireOuCle("FicCalculNombreStructuresPourEffectuerLeCalcul");
}

// The box and the warning look at the shown rows, but the calculation is given all detail rows,
// hidden ones included.
bool TCalculNombreStructuresPrev::Calculer() {
  TResultatParCode* r = nullptr;
  const bool fait =
      AppliquerNombreStructures(Base, Toutes, CaseVisible() && UniquementVides(), NonCalculees, &r);
  if (!fait) {
    Services.Bip();
    Services.Information(r != nullptr ? r->Message() : std::string());
  }
  // Released only after its message has been read, and on success as well.
  if (r != nullptr) Liberer(r);
  if (!fait) return false;
  if (NonCalculees != 0) Services.Information(MessageLignesIncalculables(NonCalculees));
  return true;
}

}  // namespace brevanor
