/*
 * Builds the rows and the printable of the student list. LignesListeEleves drops the numbers the
 * base does not hold and gives the rest to RemplirLignesListe with one shared context: lelPreparer
 * puts the student in it, lelTexte reads it for the cell texts and lelCompleter for the row
 * colour. The column table and lelNumero are tied by the column identifiers, so a column has to
 * appear in both. The content class at the end connects these functions to the dialog's choice of
 * entries and to the name of the family set.
 */
#include "print/lists/ListeElevesImp.h"

#include "kernel/Traduire.h"
#include "model/courses/Eleves.h"
#include "model/courses/ElevesRecherche.h"
#include "model/people/RelationsRessourceEleve.h"

namespace brevanor {

namespace {

using lelL = TLigneColonnesElevesImp;
using lelC = TColonneListeRessource<lelL>;
using enum TAlignementImpression;

// Serves every column of the table, told apart by the code in colonne. Some fields are read
// straight from the base, the others through l.Textes, which must be set beforehand. An unknown
// code gives an empty cell.
std::string lelTexte(lelL& l, std::int32_t colonne) {
  TTextesEleves& t = *l.Textes;
  const std::uint32_t e = l.Eleve;
  using T = eleve::TexteEleve;
  switch (colonne) {
    case coleleves::Nom: return eleve::Texte(l.Base, e, T::Nom);
    case coleleves::Prenom: return eleve::Texte(l.Base, e, T::Prenom);
    case coleleves::Naissance: return eleve::Texte(l.Base, e, T::Date);
    case coleleves::Sexe: return t.TexteSexe(e);
    case coleleves::Classe: return t.TexteClasse(e);
    case coleleves::Majeur: return t.TexteMajeur(e);
    case coleleves::NoNation: return eleve::Texte(l.Base, e, T::NumeroNational);
    case coleleves::Formation: return t.Formation(e, 0);
    case coleleves::Options: return t.Options(e, 0);
    case coleleves::Groupes: return t.TexteGroupes(e);
    case coleleves::Famille: return t.NomFamille(e);
    case coleleves::Delegue: return t.TexteDelegue(e);
    case coleleves::Regime: return t.TexteRegime(e);
    case coleleves::RegimeSortie: return t.TexteRegimeSortie(e);
    default: return {};
  }
}

std::int32_t lelNumero(const char* id) {
  static constexpr std::pair<const char*, std::uint8_t> codes[] = {
      {"ColEleveNom", coleleves::Nom},         {"ColElevePrenom", coleleves::Prenom},
      {"ColEleveNaissance", coleleves::Naissance}, {"ColEleveSexe", coleleves::Sexe},
      {"ColEleveClasse", coleleves::Classe},   {"ColEleveMajeur", coleleves::Majeur},
      {"ColEleveNoNation", coleleves::NoNation}, {"ColEleveFormation", coleleves::Formation},
      {"ColEleveOptions", coleleves::Options}, {"ColEleveGroupes", coleleves::Groupes},
      {"ColEleveFamille", coleleves::Famille}, {"ColEleveDelegue", coleleves::Delegue},
      {"ColEleveRegime", coleleves::Regime},   {"ColEleveRegimeSortie", coleleves::RegimeSortie}};
  // Compared as string views, since == on two const char* would compare addresses instead of
  // characters. An identifier missing from the table gives 0.
  for (const auto& [i, c] : codes)
    if (std::string_view(i) == id) return c;
  return 0;
}

// The text functions take the student from the context, so this has to run before a row's cells
// are read.
void lelPreparer(lelL& l, std::uint32_t eleve) { l.Eleve = eleve; }

// A student of no class in red, every cell of his row.
void lelCompleter(lelL& l, TLigneListeRessource& ligne) {
  if (TRelationRessourceEleve::ClasseDEleve(l.Base, l.Eleve) == 0) ligne.Couleur = clRed;
}

// Counts the students of the whole base, not those of the current choice or filter.
bool lelAucunEleve(TNetBase* base) { return TEleve::Nombre(base) == 0; }

}  // namespace

// The identifiers must be spelled as in lelNumero. The array's size is fixed in the header: an
// entry too few still compiles and leaves a default one at the end.
const std::array<lelC, NombreColonnesListeEleves> ColonnesListeEleves{{
    {{"ColEleveNom", 40, Gauche}, &lelTexte},
    {{"ColElevePrenom", 40, Gauche}, &lelTexte},
    {{"ColEleveNaissance", 40, Gauche}, &lelTexte},
    {{"ColEleveSexe", 5, Centre}, &lelTexte},
    {{"ColEleveClasse", 40, Gauche}, &lelTexte},
    {{"ColEleveMajeur", 5, Centre}, &lelTexte},
    {{"ColEleveNoNation", 40, Gauche}, &lelTexte},
    {{"ColEleveFormation", 40, Gauche}, &lelTexte},
    {{"ColEleveOptions", 40, Gauche}, &lelTexte},
    {{"ColEleveGroupes", 255, Gauche}, &lelTexte},
    {{"ColEleveFamille", 40, Gauche}, &lelTexte},
    {{"ColEleveDelegue", 40, Gauche}, &lelTexte},
    {{"ColEleveRegime", 40, Gauche}, &lelTexte},
    {{"ColEleveRegimeSortie", 10, Gauche}, &lelTexte},
}};

const TDeclarationListeRessource DeclarationListeEleves{
    "TFicheImpRessourceEleveListe",
    ListeImpEleves,
    2,
    "FicImpRessourceEleveListeListeDesEleves",
    "FicImpRessourceEleveListeTitreFenetre",
    585,
    649,
    false,
    false,
    "WinImpressionAucuneDonneeAImprimer",
    &lelAucunEleve,
};

std::string TexteFiltreElevesImp(const TFiltreEleves& f, const std::string& nomRessource) {
  static constexpr const char* cles[3][3] = {
      {"FicImpRessourceEleveListeAffectesAClasse", "FicImpRessourceEleveListeSansClasse",
       "FicImpRessourceEleveListeDeLaClasse"},
      {"FicImpRessourceEleveListeAffectesAGroupe", "FicImpRessourceEleveListeSansGroupe",
       "FicImpRessourceEleveListeDuGroupe"},
      {"FicImpRessourceEleveListeAppartenantANiveau", "FicImpRessourceEleveListeSansNiveau",
       "FicImpRessourceEleveListeDuNiveau"}};
  // Keeps the index below within the three rows of keys and gives no complement for the "all"
  // choice. Genre 2 with choice 1, for example, reads cles[1][0], the caption for students
  // assigned to a group.
  if (f.Genre < FiltreElevesClasses || f.Genre > FiltreElevesNiveaux || f.Choix <= ChoixFiltreTous) return {};
  const auto& c = cles[f.Genre - 1];
  if (f.Choix == ChoixFiltreAvec) return TraduireOuCle(c[0]);
  if (f.Choix == ChoixFiltreSans) return TraduireOuCle(c[1]);
  return TraduireOuCle(c[2]) + " " + nomRessource;
}

std::vector<TLigneListeRessource> LignesListeEleves(TNetBase* base, IServicesListeElevesRessources* services,
                                                    const std::vector<std::uint32_t>& eleves) {
  std::vector<std::uint32_t> existants;
  // Order and duplicates are kept: a number given twice prints two rows.
  for (std::uint32_t e : eleves)
    if (TEleve::Existe(base, e)) existants.push_back(e);
  // The context only points to this local object, so it has to live until the rows are filled.
  TTextesEleves textes(base, services);
  lelL contexte;
  contexte.Base = base;
  contexte.Textes = &textes;
  return RemplirLignesListe<lelL>(ColonnesListeEleves, contexte, existants, &lelNumero, &lelPreparer, &lelCompleter);
}

TImprimableListeRessources& CreerImprimableListeEleves(TRapport& rapport, IListeParametrable& liste,
                                                       ICatalogueColonnes& catalogue, std::uint8_t mode,
                                                       const std::string& jeuFamilles) {
  auto* i = &CreerImprimableListe(rapport, ColonnesListeEleves, liste, catalogue, mode, ListeImpEleves);
  // The name is captured by copy because the callback stays in the printable after this call, when
  // the reference parameter may be gone. For the other columns nullopt means no title of its own.
  i->TitreColonne = [jeuFamilles](std::string_view id, const TLigneCatalogueColonne&) -> std::optional<std::string> {
    if (id != "ColEleveFamille") return std::nullopt;
    return jeuFamilles.empty() ? TraduireOuCle("WinAffFamilleFamille") : jeuFamilles;
  };
  return *i;
}

TImprimableListeRessources& TContenuListeElevesImp::CreerImprimable(TRapport& rapport, IListeParametrable& liste,
                                                                    ICatalogueColonnes& catalogue, std::uint8_t mode) {
  // Without services the name is empty, and the family column then falls back to its translated
  // default caption.
  return CreerImprimableListeEleves(rapport, liste, catalogue, mode,
                                    Services != nullptr ? Services->NomJeuFamilles() : std::string());
}

std::vector<TLigneListeRessource> TContenuListeElevesImp::LignesListe(std::int32_t choix) {
  std::vector<std::uint32_t> eleves;
  for (const TEntreeRessourceImp& e : Entrees(choix)) eleves.push_back(e.Numero);
  return LignesListeEleves(Base, Services, eleves);
}

}  // namespace brevanor
