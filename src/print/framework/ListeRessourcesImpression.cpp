/*
 * Fills a table with the resources of the chosen list, counts what each choice of that list holds,
 * and words those counts. The three counters of a choice change meaning with the list kind, so the
 * text methods must get the same kind as CompterRessources did. The counts go from there through
 * TextesDetail, one text per counter, to TexteDetail, which joins them.
 */
#include "print/framework/ListeRessourcesImpression.h"

#include <algorithm>

#include "kernel/Traduire.h"

namespace brevanor {

namespace {

bool EstPartie(const TEntreeRessourceImp& e) { return e.Genre == GenreImpPartie; }
bool EstClasseOuPartie(const TEntreeRessourceImp& e) { return e.Genre == GenreImpClasse || e.Genre == GenreImpPartie; }
// An entry with both marks counts as a group only. The two room tests therefore never overlap,
// which the subtraction in CompterRessources relies on.
bool EstSalleMembre(const TEntreeRessourceImp& e) {
  return (e.Marques & SalleImpMembre) != 0 && (e.Marques & SalleImpGroupe) == 0;
}
bool EstGroupeDeSalles(const TEntreeRessourceImp& e) { return (e.Marques & SalleImpGroupe) != 0; }

template <class F>
std::int32_t Compter(const std::vector<TEntreeRessourceImp>& liste, F&& f) {
  return static_cast<std::int32_t>(std::ranges::count_if(liste, f));
}

// The print kind each list puts in the table, from the entry's own kind.
std::uint8_t GenreDeListe(std::int32_t genreListe, const TEntreeRessourceImp& e) {
  // Only the class and group lists look at the entry's own kind; the others impose theirs. The
  // default stands for the last list kind, as RemplirTable lets no unknown kind get this far.
  switch (genreListe) {
    case ChoixListeImpProfesseurs: return GenreImpProfesseur;
    case ChoixListeImpClasses: return EstPartie(e) ? GenreImpPartie : GenreImpClasse;
    case ChoixListeImpEleves: return GenreImpEleve;
    case ChoixListeImpGroupes: return EstClasseOuPartie(e) ? e.Genre : GenreImpGroupe;
    case ChoixListeImpSalles: return GenreImpSalle;
    default: return GenreImpResponsable;
  }
}

std::string Traduit(std::string_view cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

}  // namespace

// The counters never share an entry, so the sum counts nothing twice: 12 classes of which 3 are
// parts give 9 + 3 + 0 = 12.
std::int32_t TotalRessources(const NombresRessources& n) { return n.Nombre1 + n.Nombre2 + n.Nombre3; }

void TListeRessourcesImp::RemplirTable(ISourcesRessourcesImp& sources, std::int32_t genreListe, std::uint8_t choix,
                                       TTableRessourcesImp* table) {
  switch (genreListe) {
    case ChoixListeImpAffichage:
    case ChoixListeImpAffichageBis: {
      if (table == nullptr) return;
      std::vector<TEntreeRessourceImp> affichees;
      // A true return makes this list final, even if the filter below keeps nothing; the current
      // resource is used only on false.
      if (sources.RessourcesAffichage(affichees)) {
        for (const TEntreeRessourceImp& e : affichees) {
          if (e.Genre == GenreImpProfesseur || (e.Genre >= GenreImpClasse && e.Genre <= GenreImpSalle))
            table->Ajouter(e.Numero, e.Genre);
        }
        return;
      }
      TEntreeRessourceImp courante;
      if (sources.RessourceCourante(courante) && courante.Genre <= GenreImpSalle)
        table->Ajouter(courante.Numero, courante.Genre);
      return;
    }
    case ChoixListeImpProfesseurs:
    case ChoixListeImpClasses:
    case ChoixListeImpEleves:
    case ChoixListeImpGroupes:
    case ChoixListeImpSalles:
    case ChoixListeImpResponsables:
      if (table == nullptr) return;
      for (const TEntreeRessourceImp& e : sources.Liste(genreListe, choix))
        table->Ajouter(e.Numero, GenreDeListe(genreListe, e));
      return;
    default: return;
  }
}

void TListeRessourcesImp::CompterRessources(ISourcesRessourcesImp& sources, std::int32_t genreListe,
                                            bool partiesAPart, TNombresParChoix& nombres) {
  // The index is eight bits wide, so the array must hold at most 255 choices for the loop to end.
  for (std::uint8_t choix = 0; choix < nombres.size(); ++choix) {
    NombresRessources& n = nombres[choix];
    // Cleared first, so an unhandled list kind gives zeros instead of the caller's earlier values.
    n = {};
    switch (genreListe) {
      case ChoixListeImpProfesseurs:
      case ChoixListeImpEleves:
      case ChoixListeImpResponsables: {
        // These kinds have no breakdown: a temporary table is filled as for printing and its own
        // count is taken.
        TTableRessourcesImp table(16);
        RemplirTable(sources, genreListe, choix, &table);
        n.Nombre1 = table.Nombre();
        break;
      }
      case ChoixListeImpClasses: {
        const auto liste = sources.Liste(genreListe, choix);
        n.Nombre1 = static_cast<std::int32_t>(liste.size());
        // Without the split, parts stay in the first counter and the second remains 0, so no text
        // appears for them.
        if (partiesAPart) {
          n.Nombre2 = Compter(liste, EstPartie);
          n.Nombre1 -= n.Nombre2;
        }
        break;
      }
      case ChoixListeImpGroupes: {
        const auto liste = sources.Liste(genreListe, choix);
        n.Nombre2 = Compter(liste, EstClasseOuPartie);
        n.Nombre1 = static_cast<std::int32_t>(liste.size()) - n.Nombre2;
        break;
      }
      case ChoixListeImpSalles: {
        const auto liste = sources.Liste(genreListe, choix);
        n.Nombre2 = Compter(liste, EstSalleMembre);
        n.Nombre3 = Compter(liste, EstGroupeDeSalles);
        // What is neither member nor group is left: 20 rooms with 5 members and 2 groups give 13.
        n.Nombre1 = static_cast<std::int32_t>(liste.size()) - n.Nombre2 - n.Nombre3;
        break;
      }
      default: break;
    }
  }
}

std::string TListeRessourcesImp::TexteNombre(std::int32_t nombre, std::string_view singulier,
                                             std::string_view pluriel) {
  // Zero gives an empty text, which TexteDetail then skips, separator included.
  if (nombre <= 0) return {};
  return std::to_string(nombre) + " " + std::string(nombre == 1 ? singulier : pluriel);
}

void TListeRessourcesImp::TextesDetail(const TNombresParChoix& nombres, std::uint8_t choix, std::int32_t genreListe,
                                       std::array<std::string, 3>& textes) {
  // Emptied before the range check, so a choice out of range or a list without breakdown returns
  // three empty texts.
  textes = {};
  if (choix >= nombres.size()) return;
  const NombresRessources& n = nombres[choix];
  struct TDetail {
    // A member pointer lets each row name its counter, so the display order need not follow the
    // counters' order.
    std::int32_t NombresRessources::* Nombre;
    std::string_view Singulier, Pluriel;
  };
  // Nothing checks the index here: a list of details must not exceed the three slots of textes.
  const auto remplir = [&](std::initializer_list<TDetail> details) {
    std::size_t i = 0;
    for (const TDetail& d : details)
      textes[i++] = TexteNombre(n.*d.Nombre, Traduit(d.Singulier), Traduit(d.Pluriel));
  };
  switch (genreListe) {
    case ChoixListeImpClasses:
      remplir({{&NombresRessources::Nombre1, "WinConstClasseMin", "WinConstClassesMin"},
               {&NombresRessources::Nombre2, "WinConstPartieMin", "WinConstPartiesMin"}});
      break;
    case ChoixListeImpGroupes:
      remplir({{&NombresRessources::Nombre1, "WinConstGroupeMin", "WinConstGroupesMin"},
               {&NombresRessources::Nombre2, "WinConstComposanteMin", "WinConstComposantesMin"}});
      break;
    case ChoixListeImpSalles:
      // Rooms are worded from the third counter to the first: groups, then members, then the rest,
      // so 13, 5 and 2 read as 2, 5, 13.
      remplir({{&NombresRessources::Nombre3, "WinConstGroupeMin", "WinConstGroupesMin"},
               {&NombresRessources::Nombre2, "FicImpressionEmploiSalleDeGroupe", "FicImpressionEmploiSallesDeGroupe"},
               {&NombresRessources::Nombre1, "FicImpressionEmploiSalleIsolee", "FicImpressionEmploiSallesIsolees"}});
      break;
    default: break;
  }
}

void TListeRessourcesImp::TexteDetail(const TNombresParChoix& nombres, std::uint8_t choix, std::string& texte,
                                      std::string_view separateur, std::int32_t genreListe) {
  std::array<std::string, 3> textes;
  TextesDetail(nombres, choix, genreListe, textes);
  texte.clear();
  for (const std::string& t : textes) {
    if (t.empty()) continue;
    // The separator goes in only once something has been written, so 0 classes and 3 parts give
    // the parts' text alone, with no leading separator.
    if (!texte.empty()) texte += separateur;
    texte += t;
  }
}

}  // namespace brevanor
