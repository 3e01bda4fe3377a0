// The choice of both wishes of a set of meetings.
#include "meetings/ui/meetings/models/PrioriteRencontre.h"

#include <bit>

#include "kernel/Traduire.h"
#include "model/meetings/Rencontres.h"

namespace brevanor {

void TPrioriteRencontre::Initialiser(TNetBase* base, const std::vector<std::uint32_t>& rencontres) {
  Niveaux[0] = Niveaux[1] = 0;
  TypeRencontre r;
  for (const std::uint32_t n : rencontres) {
    if (!TRencontre::LireArticle(base, n, r)) continue;
    // A level read out of its range is left out.
    if (r.VoeuProfesseur <= VoeuAucuneRencontre) Niveaux[0] = static_cast<std::uint8_t>(Niveaux[0] | (1u << r.VoeuProfesseur));
    if (r.VoeuEleve <= VoeuAucuneRencontre) Niveaux[1] = static_cast<std::uint8_t>(Niveaux[1] | (1u << r.VoeuEleve));
  }
}

bool TPrioriteRencontre::Mixte(std::uint8_t cote) const { return std::popcount(Niveaux[cote & 1]) > 1; }

std::uint8_t TPrioriteRencontre::Choisi(std::uint8_t cote) const {
  const std::uint8_t n = Niveaux[cote & 1];
  if (n == 0) return 4;
  if (Mixte(cote)) return 0;
  return static_cast<std::uint8_t>(std::countr_zero(n));
}

void TPrioriteRencontre::Choisir(std::uint8_t cote, std::uint8_t niveau) {
  if (niveau <= VoeuAucuneRencontre) Niveaux[cote & 1] = static_cast<std::uint8_t>(1u << niveau);
}

TCocheVoeu TPrioriteRencontre::Coche(std::uint8_t cote, std::uint8_t niveau) const {
  if (niveau > VoeuAucuneRencontre || (Niveaux[cote & 1] & (1u << niveau)) == 0) return TCocheVoeu::Aucune;
  return Mixte(cote) ? TCocheVoeu::Grise : TCocheVoeu::Verte;
}

std::int32_t TPrioriteRencontre::PrioriteAffichee() const {
  if (Mixte(0) || Mixte(1)) return 0;
  return TRencontre::ClassePrioriteRencontre(Choisi(0), Choisi(1)) + 1;
}

std::string TPrioriteRencontre::Titre() const {
  const std::string debut = TraduireOuCle("FicSelecPrioriteRencontrePriorite");
  if (Mixte(0) || Mixte(1)) return debut + TraduireOuCle("FicSelecPrioriteRencontreIndeterminee");
  return debut + std::to_string(PrioriteAffichee());
}

std::int32_t TPrioriteRencontre::VoeuAEcrire(std::uint8_t cote) const {
  const std::uint8_t c = Choisi(cote);
  return Mixte(cote) || c > VoeuAucuneRencontre ? -1 : c;
}

const char* CleNiveauVoeu(std::uint8_t niveau) {
  static const char* const cles[] = {"FicSelecPrioriteRencontreFacultative", "FicSelecPrioriteRencontreSouhaitee",
                                     "FicSelecPrioriteRencontrePrioritaire", "FicSelecPrioriteRencontrePasDeRencontre"};
  return niveau <= VoeuAucuneRencontre ? cles[niveau] : "";
}

}  // namespace brevanor
