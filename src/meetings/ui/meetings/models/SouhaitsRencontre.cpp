// The wishes display's rules.
#include "meetings/ui/meetings/models/SouhaitsRencontre.h"

#include "kernel/Traduire.h"
#include "meetings/ui/meetings/models/ContexteRencontres.h"
#include "meetings/ui/meetings/models/EditionRencontres.h"
#include "meetings/ui/meetings/models/LignesRencontres.h"

namespace brevanor {

TDispositionSouhaitsRencontre DispositionSouhaitsRencontre(std::uint8_t genre, std::size_t selectionnes) {
  TDispositionSouhaitsRencontre d;
  d.Professeur = genre == GenreProfesseursRencontre;
  const bool famille = genre == GenreElevesRencontre || genre == GenreResponsablesRencontre;
  d.PlusieursPersonnes = famille && selectionnes >= 2;
  d.ColonneEleve = (genre == GenreElevesRencontre && selectionnes >= 2) ||
                   (genre == GenreResponsablesRencontre && selectionnes >= 1);
  d.PlusieursProfesseurs = d.Professeur && selectionnes >= 2;
  return d;
}

std::vector<std::string_view> ColonnesSouhaitsRencontre(const TDispositionSouhaitsRencontre& d) {
  std::vector<std::string_view> c;
  if (d.Professeur) {
    if (d.PlusieursProfesseurs) c.push_back("ColNomProfesseur");
    c.insert(c.end(), {"ColClasseEleve", "ColNomEleve", "ColResponsable", "ColVoeuEleve", "ColMatiereRencontre",
                       "ColDureeRencontre"});
  } else {
    if (d.ColonneEleve) c.push_back("ColNomEleve");
    if (d.PlusieursPersonnes) c.push_back("ColResponsable");
    c.insert(c.end(), {"ColNomProfesseur", "ColVoeuProfesseur", "ColMatiereRencontre"});
  }
  c.insert(c.end(), {"ColVoeuFacultatif", "ColVoeuSouhaite", "ColVoeuIndispensable", "ColVoeuPasRencontre"});
  return c;
}

const char* CleTitreNiveauSouhait(std::uint8_t niveau, const TDispositionSouhaitsRencontre& d) {
  static const char* const longs[] = {"FicAffDesideratasRencontreFacultative", "FicAffDesideratasRencontreSouhaitee",
                                      "FicAffDesideratasRencontreIndispensable", "FicAffDesideratasRencontrePasDe"};
  static const char* const courts[] = {"FicAffDesideratasRencontreFac", "FicAffDesideratasRencontreSou",
                                       "FicAffDesideratasRencontreInd", "FicAffDesideratasRencontrePas"};
  if (niveau > 3) return nullptr;
  const bool court = d.Professeur ? d.PlusieursProfesseurs : d.PlusieursPersonnes;
  return court ? courts[niveau] : longs[niveau];
}

bool SaisieRapideSouhaits(TEditionRencontres& edition, IServicesRencontres& services,
                          const TDispositionSouhaitsRencontre& d, std::uint8_t niveau,
                          const std::vector<std::uint32_t>& listees, const std::vector<std::uint32_t>& selectionnees,
                          std::uint8_t portee) {
  static const char* const questions[] = {
      "FicAffdesideratasRencontreVoulezVousRendreFacToutesLesRencontres",
      "FicAffdesideratasRencontreVoulezVousRendreSouhaitéesToutesLesRencontres",
      "FicAffdesideratasRencontreVoulezVousRendreIndispensablesToutesLesRencontres",
      "FicAffdesideratasRencontreVoulezVousRendreQuAucuneDesRencontresDeLaListe"};
  if (niveau > 3 || listees.empty() || services.Consultation()) return false;
  if (selectionnees.empty()) {
    if (!services.Question(TraduireOuCle(questions[niveau]))) return false;
    portee = 1;
  }
  const std::vector<std::uint32_t>& rencontres = portee == 1 ? listees : selectionnees;
  if ((portee != 1 && portee != 2) || rencontres.empty()) return false;
  return d.Professeur ? edition.ModifierVoeux(rencontres, -1, niveau) : edition.ModifierVoeux(rencontres, niveau, -1);
}

}  // namespace brevanor
