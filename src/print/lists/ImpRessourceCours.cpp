/*
 * Prints, paginates and emails the lists of courses of teachers, classes and groups. Printing and
 * pagination share one path that sets the title, header and legend for the run and restores the
 * title and header afterwards. Small relay sources wrap the caller's course source to hide the
 * legend or to present blocks of classes and parts as if they were single resources. The email
 * path is separate: it runs an optional paper pass, generates attachments, composes and sends the
 * messages, then reports the outcome. The remaining functions hold the dialog's rules for options,
 * titles and refusal.
 */
#include "print/lists/ImpRessourceCours.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "platform/Texte.h"
#include "print/lists/ListesSourcesImp.h"
#include "print/timetables/models/FicheImpressionEmploi.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

namespace {

bool ircAucunProfesseur(TNetBase* base) { return AucunProfesseurImp(base); }

// A source that passes every question to another one.
class TSourceRelaisCours : public ISourceCoursRessourceImp {
 public:
  // Keeps only a reference, so the wrapped source must outlive the relay. Relays can be stacked: a
  // class run without legend puts TSourceSansLegende around TSourceBlocsElements.
  explicit TSourceRelaisCours(ISourceCoursRessourceImp& source) : Source(source) {}
  std::vector<TLignePrepareeCoursImp> LignesRessource(std::uint32_t r) override { return Source.LignesRessource(r); }
  std::vector<TPeriodeCoursImp> PeriodesCalendrier(std::uint32_t c) override { return Source.PeriodesCalendrier(c); }
  std::vector<std::uint32_t> CalendriersAvecPeriodes() override { return Source.CalendriersAvecPeriodes(); }
  bool PlusieursPeriodes() override { return Source.PlusieursPeriodes(); }
  bool SemainesAnneeEntiere() override { return Source.SemainesAnneeEntiere(); }
  std::vector<TLignePrepareeCoursImp> LignesElements(const std::vector<TRessourceImp>& e, bool choisies) override {
    return Source.LignesElements(e, choisies);
  }

 protected:
  // Protected and not virtual, so a relay can't be deleted through this base class; the relays are
  // meant to live as local objects.
  ~TSourceRelaisCours() = default;
  ISourceCoursRessourceImp& Source;
};

// The source of a run whose legend does not print: no calendar has periods to show.
class TSourceSansLegende final : public TSourceRelaisCours {
 public:
  using TSourceRelaisCours::TSourceRelaisCours;
  std::vector<std::uint32_t> CalendriersAvecPeriodes() override { return {}; }
};

// The blocks of a class run as the resources of the printable: block k's lines are those of
// its elements listed together.
class TSourceBlocsElements final : public TSourceRelaisCours {
 public:
  TSourceBlocsElements(ISourceCoursRessourceImp& source, std::vector<std::vector<TRessourceImp>> blocs, bool choisies)
      : TSourceRelaisCours(source), Blocs(std::move(blocs)), Choisies(choisies) {}
  // The number received is a block's index, not a resource of the base. An index past the last
  // block gives no lines.
  std::vector<TLignePrepareeCoursImp> LignesRessource(std::uint32_t k) override {
    return k < Blocs.size() ? Source.LignesElements(Blocs[k], Choisies) : std::vector<TLignePrepareeCoursImp>{};
  }
  std::uint32_t NombreBlocs() const { return static_cast<std::uint32_t>(Blocs.size()); }

 private:
  std::vector<std::vector<TRessourceImp>> Blocs;
  bool Choisies;
};

// Removes spaces and tabs at both ends only; a text made of nothing else becomes empty, which the
// callers use as their test for "nothing there".
std::string ircTrim(std::string_view t) {
  const std::size_t d = t.find_first_not_of(" \t");
  if (d == std::string_view::npos) return {};
  const std::size_t f = t.find_last_not_of(" \t");
  return std::string(t.substr(d, f - d + 1));
}

}  // namespace

// The last member of each declaration is the function that tells whether the base has nothing to
// print; TexteRefusFicheCours calls it to choose between opening and refusing.
const TDeclarationFicheCours DeclarationFicheCoursProfesseurs{
    "TFicheImpRessourceProfesseurCours", GenreImpProfesseur, "FicImpCoursDeRessourceTitreFenetreProfesseur", 553, 480,
    "WinImpressionAucuneDonneeAImprimer", true, true, &ircAucunProfesseur};
const TDeclarationFicheCours DeclarationFicheCoursClasses{
    "TFicheImpRessourceClasseCours", GenreImpClasse, "FicImpCoursDeRessourceTitreFenetreClasse", 553, 500,
    "WinImpressionAucuneDonneeAImprimer", true, false, &AucuneClasseImp};
const TDeclarationFicheCours DeclarationFicheCoursGroupes{
    "TFicheImpRessourceGroupeCours", GenreImpGroupe, "FicImpCoursDeRessourceTitreFenetreGroupe", 553, 500,
    "WinImpressionAucuneDonneeNaEteSaisie", false, false, &AucunGroupeImp};

// Empty when the print may open. A declaration without a test function is never refused.
std::string TexteRefusFicheCours(const TDeclarationFicheCours& d, TNetBase* base) {
  if (d.RienAImprimer == nullptr || !d.RienAImprimer(base)) return {};
  return TraduireOuCle(d.CleRefus);
}

// Without a property bag the structure's own defaults apply; with one, a missing key counts as
// true.
TOptionsFicheCours LireOptionsFicheCours(const TProprietes* sac) {
  TOptionsFicheCours o;
  if (sac == nullptr) return o;
  o.UnePageParRessource = sac->LireBooleen(CleUnePageParRessource, true);
  o.PeriodeDansLeTitre = sac->LireBooleen("PeriodeDansLeTitre", true);
  return o;
}

void EcrireOptionsFicheCours(TProprietes& sac, const TOptionsFicheCours& options) {
  // EchangerBooleen works on a variable, so it is given copies and the caller's constant options
  // stay untouched.
  bool une = options.UnePageParRessource, periode = options.PeriodeDansLeTitre;
  sac.EchangerBooleen(CleUnePageParRessource, une, seEcrire);
  sac.EchangerBooleen("PeriodeDansLeTitre", periode, seEcrire);
}

// The period is named only if there are several, the option asks for it and a period is known.
// Trimming turns a blank name into an empty text, so that TitreAvecPeriodeCours adds no empty
// brackets.
std::string NomPeriodeTitreCours(bool plusieursPeriodes, bool periodeDansLeTitre,
                                 const std::optional<TPeriodeTitreImp>& periode) {
  if (!plusieursPeriodes || !periodeDansLeTitre || !periode) return {};
  return ircTrim(periode->AnneeComplete ? TraduireOuCle("WinPeriodeAnneeComplete") : periode->Nom);
}

// "Cours" with "Semestre 1" gives "Cours (Semestre 1)"; an empty period leaves the title as it is.
std::string TitreAvecPeriodeCours(const std::string& titre, const std::string& periode) {
  return periode.empty() ? titre : titre + " (" + periode + ")";
}

// All three conditions are needed: at display level 3 the legend prints for a whole year with
// several periods, at level 2 it doesn't.
bool LegendeCoursImprimee(std::int32_t niveauAffichage, bool anneeEntiere, bool plusieursPeriodes) {
  return niveauAffichage > 2 && anneeEntiere && plusieursPeriodes;
}

// Both kinds of recipient are offered but only the teachers are ticked. The texts for the others
// contain the teacher's name tag, whose value EnvoyerCoursProfesseurs supplies for each teacher.
void TextesEmailCoursParDefaut(TOptionsCibleEmailZOK& o) {
  o.SetProposes(BitDestinataire(destProfesseurs) | BitDestinataire(destAutres));
  o.SetDestinataires(BitDestinataire(destProfesseurs));
  o.SetTextes(destProfesseurs, "Votre liste de cours", "Veuillez trouver votre liste de cours", "Votre liste de cours");
  const std::string balise = TexteBaliseImp(baliseNomProfesseur);
  o.SetTextes(destAutres, "Liste des cours de " + balise, "Veuillez trouver la liste des cours de " + balise,
              "Liste des cours de " + balise);
}

namespace {

// The run with what it borrows given back on every path; lancer prints or lays the pages out.
template <class Lancer>
bool ircExecuter(TRapportOldListeZOK& rapport, TImprimableRessourceCours& imprimable, ISourceCoursRessourceImp& source,
                 const TDemandeFicheCours& demande, Lancer lancer) {
  // The destructor restores the title and header and frees the table of lines, so this also
  // happens when lancer throws. The old values are copied at construction, which therefore has to
  // come before any change below.
  struct TGarde {
    TRapportOldListeZOK& Rapport;
    TImprimableRessourceCours& Imprimable;
    std::string Titre;
    bool Entete, Patience = false;
    ~TGarde() {
      Rapport.GetOptionsListe().Titre = Titre;
      Imprimable.AvecEntete = Entete;
      Imprimable.LibererTableLignesCours();
      if (Patience) Rapport.TerminerTraitement();
    }
  } garde{rapport, imprimable, rapport.GetOptionsListe().Titre, imprimable.AvecEntete};
  if (demande.Patience) {
    rapport.DebuterTraitement();
    // Set only once DebuterTraitement has returned: if that call throws, TerminerTraitement isn't
    // called for a treatment that never began.
    garde.Patience = true;
  }
  // Built from the saved title, so the period is added once and does not pile up from one run to
  // the next.
  rapport.GetOptionsListe().Titre = TitreAvecPeriodeCours(garde.Titre, demande.Periode);
  imprimable.AvecEntete = demande.AvecEntete;
  imprimable.LegendeEnFin = true;
  TSourceSansLegende sansLegende(source);
  // The source without legend lives on this stack frame, so lancer must finish with it before
  // returning. Either page flag is enough to put each resource on its own page.
  return lancer(demande.Legende ? source : static_cast<ISourceCoursRessourceImp&>(sansLegende),
                demande.UnePageParRessource || demande.ForcerUnePage);
}

}  // namespace

bool ImprimerCoursRessources(TRapportOldListeZOK& rapport, TImprimableRessourceCours& imprimable,
                             ISourceCoursRessourceImp& source, const std::vector<std::uint32_t>& ressources,
                             const TDemandeFicheCours& demande) {
  return ircExecuter(rapport, imprimable, source, demande, [&](ISourceCoursRessourceImp& s, bool unePage) {
    return imprimable.Imprimer(rapport, s, ressources, unePage, demande.Apercu);
  });
}

// Elements are first grouped into blocks, then the blocks are printed as ordinary resources
// numbered from 0. ImprimerCoursRessources needs no knowledge of this, since parBlocs translates
// each number back into its elements.
bool ImprimerCoursElements(TNetBase* base, TRapportOldListeZOK& rapport, TImprimableRessourceCours& imprimable,
                           ISourceCoursRessourceImp& source, const std::vector<TRessourceImp>& elements,
                           bool partiesChoisies, const TDemandeFicheCours& demande) {
  std::vector<std::vector<TRessourceImp>> blocs;
  if (demande.UnePageParRessource || demande.ForcerUnePage) {
    // A class with its parts of the choice on pages of their own, named after the class.
    std::vector<std::uint32_t> classes;
    for (const TRessourceImp& e : elements) {
      // A part is filed under its class and any other element under its own number. Classes 5 and
      // 7 followed by a part of class 5 give two blocks: class 5 with its part, then class 7.
      // Blocks keep the order in which their classes first appear.
      const std::uint32_t classe = e.second == GenreImpPartie ? TAccesPartiesDeClasse::GetClasse(base, e.first) : e.first;
      const auto it = std::find(classes.begin(), classes.end(), classe);
      // classes and blocs grow together, so a position found in one is valid in the other.
      if (it == classes.end()) {
        classes.push_back(classe);
        blocs.push_back({e});
      } else {
        blocs[static_cast<std::size_t>(it - classes.begin())].push_back(e);
      }
    }
  } else if (!elements.empty()) {
    // Without separate pages, all the elements form one block and their lines are listed together.
    // An empty choice gives no block at all, not an empty one.
    blocs.push_back(elements);
  }
  TSourceBlocsElements parBlocs(source, std::move(blocs), partiesChoisies);
  std::vector<std::uint32_t> numeros(parBlocs.NombreBlocs());
  for (std::uint32_t k = 0; k < parBlocs.NombreBlocs(); ++k) numeros[k] = k;
  return ImprimerCoursRessources(rapport, imprimable, parBlocs, numeros, demande);
}

// Lays out the pages with the same title, header, legend and page rule as the real print, so the
// page count matches it. The result of the shared path has no meaning here and is dropped.
void PaginerCoursRessources(TRapportOldListeZOK& rapport, TImprimableRessourceCours& imprimable,
                            ISourceCoursRessourceImp& source, const std::vector<std::uint32_t>& ressources,
                            const TDemandeFicheCours& demande) {
  (void)ircExecuter(rapport, imprimable, source, demande, [&](ISourceCoursRessourceImp& s, bool unePage) {
    imprimable.Paginer(rapport, s, ressources, unePage);
    return true;
  });
}

// Teachers who don't exist in the base are left out. Those without an address are kept, because
// the paper pass and the final report need them.
std::vector<TProfesseurEmailCours> ProfesseursEmailCours(TNetBase* base, const std::vector<std::uint32_t>& professeurs) {
  std::vector<TProfesseurEmailCours> r;
  for (const std::uint32_t p : professeurs)
    if (TAccesProfesseurs::Existe(base, p))
      r.push_back({p, TAccesProfesseurs::GetNomFormate(base, p, 2), TAccesProfesseurs::Texte(base, p, TexteProfesseur::EMail)});
  return r;
}

// Splits on semicolons and commas, trims each piece and drops the empty ones: "un; ,deux" gives
// "un" and "deux".
std::vector<std::string> AdressesListeCours(const std::string& texte) {
  std::vector<std::string> r;
  std::string courante;
  const auto finir = [&] {
    std::string a = ircTrim(AdresseSansControleImp(courante));
    if (!a.empty()) r.push_back(std::move(a));
    courante.clear();
  };
  for (const char c : texte) {
    if (c == ';' || c == ',') finir();
    else courante += c;
  }
  // The last address has no separator after it and would be lost without this call.
  finir();
  return r;
}

std::string TexteBilanEmail(const TBilanEmailCours& b) {
  std::string texte = std::to_string(b.Messages) + " " + TraduireOuCle("FicImpCoursDeRessourceMessagesEnvoyes");
  if (!b.SansAdresse.empty()) {
    texte += "\n" + TraduireOuCle("FicImpCoursDeRessourceSansAdresse");
    for (const std::string& n : b.SansAdresse) texte += "\n" + n;
  }
  return texte;
}

// The two passes are independent: a paper pass with no data doesn't stop the mail, and the result
// is true as soon as one of them succeeded. Any callback or service left empty in the environment
// is simply skipped.
bool EnvoyerCoursProfesseurs(const std::vector<TProfesseurEmailCours>& professeurs,
                             const TOptionsCibleEmailZOK& options, const TEnvironnementEmailCours& e,
                             TBilanEmailCours* sortie) {
  TBilanEmailCours bilan;
  const bool autres = (options.Destinataires() & BitDestinataire(destAutres)) != 0;
  std::vector<TRessourceAdresseImp> tous;
  for (const TProfesseurEmailCours& p : professeurs) tous.push_back({p.Numero, p.Adresse});
  const auto numeros = [](const std::vector<TRessourceAdresseImp>& v) {
    std::vector<std::uint32_t> n;
    for (const TRessourceAdresseImp& r : v) n.push_back(r.Numero);
    return n;
  };
  // The paper pass: mode 1 the teachers without an address, mode 2 all of them.
  if ((options.Mode == 1 || options.Mode == 2) && e.ImprimerPapier) {
    std::vector<TRessourceAdresseImp> papier = tous;
    FiltrerRessourcesAdresse(papier, false, options.Mode, false);
    if (!papier.empty()) {
      try {
        bilan.Papier = e.ImprimerPapier(numeros(papier));
      } catch (const EExceptionImpressionAucuneDonnee&) {
        bilan.Papier = false;
      }
    }
  }
  // The mail pass: the teachers with an address (all of them when the other recipients are
  // chosen).
  std::vector<TRessourceAdresseImp> courrier = tous;
  FiltrerRessourcesAdresse(courrier, true, options.Mode, autres);
  std::map<std::uint32_t, std::vector<std::string>> pieces;
  if (!courrier.empty() && e.Pieces != nullptr) {
    try {
      // Attachments are generated in one call for all the recipients and then looked up by teacher
      // number.
      pieces = e.Pieces->Generer(numeros(courrier));
    } catch (const EExceptionImpressionAucuneDonnee&) {
      // With no data to attach, the messages are still composed, without attachments.
      pieces.clear();
    }
  }
  std::vector<TModeleFicheImpressionEmploi::TRessourceEmail> ressources;
  const std::vector<std::string> autresAdresses = AdressesListeCours(options.AdressesDirect);
  for (const TRessourceAdresseImp& r : courrier) {
    TModeleFicheImpressionEmploi::TRessourceEmail m;
    m.Numero = r.Numero;
    for (const TProfesseurEmailCours& p : professeurs)
      if (p.Numero == r.Numero) m.Valeurs[baliseNomProfesseur] = p.Nom;
    m.Adresses[destProfesseurs] = {r.Adresse};
    // The other recipients get the same address list in each teacher's entry, since every entry
    // concerns a different teacher's courses.
    m.Adresses[destAutres] = autresAdresses;
    if (auto it = pieces.find(r.Numero); it != pieces.end()) m.PiecesJointes = it->second;
    ressources.push_back(std::move(m));
  }
  const std::vector<TMessageEmailImp> messages = TModeleFicheImpressionEmploi::ComposerMessages(options, ressources);
  bilan.Messages = static_cast<std::int32_t>(messages.size());
  if (!messages.empty() && e.Envoi != nullptr) bilan.Envoye = e.Envoi->Envoyer(messages);
  // The teachers no message reached.
  for (const TProfesseurEmailCours& p : professeurs) {
    bool recu = false;
    for (const TMessageEmailImp& m : messages) recu = recu || m.Ressource == p.Numero;
    if (!recu) bilan.SansAdresse.push_back(p.Nom);
  }
  // The report is shown before the copy is handed to the caller, and it is filled even when
  // nothing was sent.
  if (e.AfficherBilan) e.AfficherBilan(bilan);
  if (sortie != nullptr) *sortie = bilan;
  return bilan.Papier || bilan.Envoye;
}

}  // namespace brevanor
