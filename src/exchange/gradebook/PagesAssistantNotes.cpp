#include "exchange/gradebook/PagesAssistantNotes.h"

#include <cstdio>

namespace brevanor {

namespace {

constexpr std::uint8_t M = PageMontree, S = PageSauteeSiTest, A = PageAvantTest, D = PageSurDemande;

const std::array<TDefinitionPageNotes, NombrePagesNotes> pages{{
    {1, "PA_ValidationCoursExportables", "ETAPE %d : ANALYSE DE LA BASE", "Analyse de la base", M, false},
    {2, "PA_CoursNonValides", "ETAPE %d : COURS NON EXPORTABLES", "Cours non exportables", D, false},
    {3, "PA_DefCoursProf", "ETAPE %d : COURS A EXPORTER", "Cours à exporter", M, false},
    {4, "PA_VerifCoursAPasExporter", "ETAPE %d : COURS \"A NE PAS EXPORTER\"", "Cours \"A ne pas exporter\"", S, true},
    {5, "PA_VerifNomGroupes", "ETAPE %d : GESTION DES NOMS DE GROUPES", "Gestion des noms de groupes", S, true},
    {6, "PA_VerifServicesRedondants", "ETAPE %d : CONTROLE DES SERVICES DE NOTATION REDONDANTS",
     "Contrôle des services de notation redondants", S | A, true},
    {6, "PA_ChoixServicesRedondants", "ETAPE %d : CONTROLE DES SERVICES DE NOTATION REDONDANTS", nullptr, D, false},
    {7, "PA_verifServicesNotation", "ETAPE %d : VOIR LES SERVICES DE NOTATION", "Voir les services de notation", S,
     true},
    {8, "PA_VerifActivationEleves", "ETAPE %d : VERIFICATION DE LA PRESENCE DES ELEVES", "Vérification des élèves", S,
     true},
    {8, "PA_VerifPresenceEleves", "ETAPE %d : VERIFICATION DE LA PRESENCE DES ELEVES", nullptr, S, true},
    {8, "PA_VerifClassesVides", "ETAPE %d : VERIFICATION DES ELEVES", nullptr, S | A, true},
    {9, "PA_ChoixRepertoire", "ETAPE %d : CHOIX DU REPERTOIRE DE DESTINATION", "Choix du répertoire de destination",
     M, false},
}};

std::string formate(const char* modele, int etape) {
  char texte[256];
  std::snprintf(texte, sizeof texte, modele, etape);
  return texte;
}

}  // namespace

const std::array<TDefinitionPageNotes, NombrePagesNotes>& PagesAssistantNotes() { return pages; }

std::string TitrePageNotes(int page) { return formate(pages.at(static_cast<std::size_t>(page)).Titre, pages[page].Etape); }

std::vector<std::string> EtapesAssistantNotes() {
  std::vector<std::string> etapes;
  for (const TDefinitionPageNotes& p : pages)
    if (p.Libelle != nullptr) etapes.push_back(std::to_string(p.Etape) + ". " + p.Libelle);
  return etapes;
}

void TSequencePagesNotes::ReinitialiserBoutons() { Boutons = TBoutonsAssistantNotes{}; }

void TSequencePagesNotes::Afficher(int page) {
  Courante = page;
  Montrees.push_back(page);
  if (Pages.Entrer) Pages.Entrer(page, Boutons);
}

void TSequencePagesNotes::Avancer(int delta) {
  const int page = Courante + delta;
  if (page < 0 || page >= NombrePagesNotes) return;
  Courante = page;
  const TDefinitionPageNotes& d = pages[static_cast<std::size_t>(page)];
  const bool montreeAvant = (d.Comportement & (PageMontree | PageAvantTest)) != 0;
  if (montreeAvant) Afficher(page);
  if (d.AvecTest && (d.Comportement & PageSurDemande) == 0) {
    if (Pages.Tester && Pages.Tester(page) && (d.Comportement & PageSauteeSiTest) != 0) {
      Avancer(1);
    } else if (!montreeAvant) {
      Afficher(page);
    }
  } else if ((d.Comportement & PageSurDemande) != 0) {
    Avancer(1);
  }
}

void TSequencePagesNotes::Sauter(int page) {
  if (page >= 0 && page < NombrePagesNotes) Afficher(page);
}

void TSequencePagesNotes::Suivant() {
  if (!Boutons.SuivantVisible || !Boutons.SuivantActif) return;
  if (Pages.AvantSuivant) Pages.AvantSuivant(Boutons.Action);
  switch (Boutons.Action) {
    case TActionSuivant::Avancer: Avancer(1); break;
    case TActionSuivant::PoursuivreApresAnalyse:
      ReinitialiserBoutons();
      Sauter(PA_DefCoursProf);
      break;
    case TActionSuivant::ValiderNomsGroupes:
      ReinitialiserBoutons();
      Avancer(1);
      break;
    case TActionSuivant::PoursuivreVersRepertoire:
      ReinitialiserBoutons();
      if (Courante > 0) Avancer(PA_ChoixRepertoire - Courante);
      break;
    case TActionSuivant::Aucune: break;
  }
}

}  // namespace brevanor
