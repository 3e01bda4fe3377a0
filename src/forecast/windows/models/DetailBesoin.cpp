/*
 * Builds and edits the rows behind one discipline's detail dialog, without any widget. Construire
 * picks one of two builders by mode: the needs fill Toutes with level, summary and detail rows,
 * the teachers fill Apports and TotauxApport. The text methods turn a row and a column number into
 * a cell, and rows are addressed by their index in Toutes, which holds only until the next
 * rebuild. Most edits run through dbAction as one transaction and then rebuild, so a caller must
 * take fresh rows and indices afterwards. ParClasse decides both where the details come from and
 * what their Source number refers to, so every reader of Source has to test it.
 */
#include "forecast/windows/models/DetailBesoin.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "core/objects/Format.h"
#include "forecast/windows/models/BesoinsMoyens.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/establishment/Statuts.h"
#include "model/establishment/StructuresPRV.h"
#include "model/forecast/ClassesPrev.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/forecast/RelationsDisciplineStructurePRV.h"
#include "model/forecast/RelationsStructureServiceClassePrev.h"
#include "model/forecast/ServicesClassePrev.h"
#include "model/forecast/StructuresClassePrev.h"
#include "model/orders/Genres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Matieres.h"
#include "model/reference/Ponderations.h"
#include "model/timetable/MarquesExtraction.h"
#include "netbase/Transactions.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

using Genre = TLigneDetailBesoin::Genre;
constexpr std::size_t dbLongueurNom = 30;
// Durations are fractions of a day, so 99 hours is 99 / 24 = 4.125.
constexpr double dbServiceMaximum = 99.0 / 24;

// Ranks start at 1, which leaves 0 for a subject that is not in the index; such a subject sorts
// ahead of the ranked ones.
std::map<std::uint32_t, std::uint32_t> dbRangsMatieres(TNetBase* base) {
  std::map<std::uint32_t, std::uint32_t> rangs;
  if (TNetGenre* t = TMatiere::Table(base)) {
    std::uint32_t rang = 0;
    for (const std::uint32_t m : NumerosSelonIndex(t, 3)) rangs[m] = ++rang;
  }
  return rangs;
}

// The key of the shown order within a level: summaries by subject and election mode, each
// followed by its details.
auto dbCleResume(const TLigneDetailBesoin& l) { return std::make_tuple(l.Niveau, l.RangMatiere, l.Modalite); }

// The length runs from the first to the last non-blank, both included: two blanks, "Ab c" and one
// blank give debut 2 and last 5, hence 5 - 2 + 1 = 4 characters. Inner blanks stay, and a text of
// blanks only gives an empty string.
std::string dbSansBlancs(const std::string& s) {
  const auto debut = s.find_first_not_of(" \t");
  if (debut == std::string::npos) return {};
  return s.substr(debut, s.find_last_not_of(" \t") - debut + 1);
}

std::string dbDuree(TNetBase* base, TDuree d) { return TexteDureeTRMD(base, d); }

// Runs one user action in one transaction; a refusal's message is kept.
bool dbAction(TNetBase* base, std::string& message, const std::function<bool(TResultatParCode**)>& travail) {
  // Cleared first, so that a message left by an earlier action does not survive a success.
  message.clear();
  TResultatParCode* r = nullptr;
  const bool fait = EssayerDansTransaction(base, [&] { return travail(&r); });
  // The message is copied before the result is released. A refusal may come without a result, and
  // the message is then empty.
  if (!fait) message = r != nullptr ? r->Message() : std::string();
  Liberer(r);
  return fait;
}

}  // namespace

TDetailBesoin::TDetailBesoin(TNetBase* base, std::uint32_t discipline, TModeDetailBesoin mode, bool parClasse)
    : Base(base), DisciplineDetail(discipline), ModeDetail(mode), ParClasse(parClasse) {
  Construire();
}

// Rereads everything from the base; the rows are never patched in place after an edit.
void TDetailBesoin::Construire() {
  if (ModeDetail == TModeDetailBesoin::Besoins)
    ConstruireBesoins();
  else
    ConstruireApports();
}

std::string TDetailBesoin::TexteModalite(std::uint8_t modalite) {
  // Only the modes 1 to 5 have a text; 0 and anything above 5 give an empty one.
  return modalite >= 1 && modalite <= 5 ? TexteModaliteStructurePRV(modalite) : std::string();
}

void TDetailBesoin::ConstruireBesoins() {
  // The summaries expanded before the rebuild stay expanded.
  std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint8_t>> deployes;
  // The keys are taken while the old rows still exist. Keys are kept rather than indices, since a
  // rebuild can add, drop or move rows.
  for (const TLigneDetailBesoin& l : Toutes)
    if (l.Sorte == Genre::Resume && l.Deploye) deployes.push_back(dbCleResume(l));
  Toutes.clear();
  const std::map<std::uint32_t, std::uint32_t> rangs = dbRangsMatieres(Base);
  // Looked up with find, so that an unknown subject gives 0 without adding an entry to the
  // constant map.
  const auto rang = [&](std::uint32_t m) {
    const auto it = rangs.find(m);
    return it != rangs.end() ? it->second : 0u;
  };
  std::vector<TLigneDetailBesoin> details;
  if (ParClasse) {
    PourChaqueBesoinStructureClassePrev(Base, [&](const TBesoinStructureClassePrev& b) {
      // The discipline belongs to the structure, while the subject, mode and weighting below come
      // from its service.
      if (b.Structure.Discipline != DisciplineDetail) return;
      TLigneDetailBesoin l;
      l.Niveau = TClassePrev::Niveau(Base, b.Service.ClassePrev);
      l.Matiere = b.Service.Matiere;
      l.RangMatiere = rang(b.Service.Matiere);
      l.Modalite = b.Service.ModaliteDElection;
      l.Enseigne = b.Besoins;
      // The weighting is a plain factor: 4 taught hours with a value of 1.5 weigh 6 hours.
      l.Pondere = l.Enseigne * TPonderation::GetValeur(Base, b.Service.Ponderation);
      // Here Source is the number of the structure of forecast classes; the other branch stores
      // the number of the discipline entry instead.
      l.Source = b.Numero;
      l.NombreStructures = b.Structure.NombreStructures;
      // A structure with a single service still counts as groups when its GenreDuree is not 0, and
      // one with two or more services counts as groups whatever its GenreDuree.
      l.Groupe = b.Structure.GenreDuree != 0 || ServicesDeStructureClassePrev(Base, b.Numero).size() > 1;
      details.push_back(l);
    });
  } else if (TNetGenre* t = TableDuGenre(Base, GenreRelationDisciplineStructurePRV.Nom)) {
    // Without forecast classes, one detail is made per discipline entry, so a structure with three
    // entries in this discipline gives three details, each with the full DureeMEF.
    for (const std::uint32_t r : NumerosSelonIndex(t, 2)) {
      TypeRelationDisciplineStructurePRV e;
      TypeStructurePRV st;
      if (!LireRelationDisciplineStructurePRV(Base, r, e) || e.Discipline != DisciplineDetail ||
          !TStructurePRV::Lire(Base, e.StructurePRV, st))
        continue;
      TLigneDetailBesoin l;
      l.Niveau = st.Niveau;
      l.Matiere = st.Matiere;
      l.RangMatiere = rang(st.Matiere);
      l.Modalite = st.Modalite;
      l.Enseigne = TDuree(st.DureeMEF);
      l.Pondere = l.Enseigne * TPonderation::GetValeur(Base, st.Ponderation);
      l.Source = r;
      // NombreStructures stays 0 in this branch, which is why the summaries below count such a
      // group as 1.
      l.Groupe = e.GenreStructure != 0;
      details.push_back(l);
    }
  }
  // Summaries and levels from the details themselves, whatever their hours.
  std::map<std::tuple<std::uint32_t, std::uint32_t, std::uint8_t>, TLigneDetailBesoin> resumes;
  // Ordered maps, so levels come out by number and summaries by level, subject rank and mode, with
  // no further sort.
  std::map<std::uint32_t, TLigneDetailBesoin> niveaux;
  for (const TLigneDetailBesoin& d : details) {
    // The first detail of a key creates an empty row with zero totals; the following ones add to
    // it and rewrite the same identifying fields.
    TLigneDetailBesoin& r = resumes[dbCleResume(d)];
    r.Sorte = Genre::Resume;
    r.Niveau = d.Niveau, r.Matiere = d.Matiere, r.RangMatiere = d.RangMatiere, r.Modalite = d.Modalite;
    r.Enseigne = r.Enseigne + d.Enseigne;
    r.Pondere = r.Pondere + d.Pondere;
    // Two class details and one group detail whose NombreStructures is 3 give 2 classes and 3
    // groups by forecast class; by MEF the same group detail adds only 1.
    if (!d.Groupe)
      ++r.Classes;
    else
      r.Groupes += ParClasse ? d.NombreStructures : 1;
    TLigneDetailBesoin& n = niveaux[d.Niveau];
    n.Sorte = Genre::Niveau;
    n.Niveau = d.Niveau;
    n.Enseigne = n.Enseigne + d.Enseigne;
    n.Pondere = n.Pondere + d.Pondere;
  }
  // A key that no longer has any detail is forgotten here, and a new summary starts folded.
  for (auto& [cle, r] : resumes) r.Deploye = std::find(deployes.begin(), deployes.end(), cle) != deployes.end();
  // Toutes holds all the levels, then all the summaries, then all the details. This is storage
  // order; LignesAffichees interleaves them for display.
  for (auto& [niveau, n] : niveaux) Toutes.push_back(n);
  for (auto& [cle, r] : resumes) Toutes.push_back(r);
  // Within a summary, classes come before groups, then shorter hours before longer ones. Source
  // ends the key because std::sort does not keep the order of equal elements, and details of the
  // same hours must not change places between rebuilds.
  std::sort(details.begin(), details.end(), [](const TLigneDetailBesoin& a, const TLigneDetailBesoin& b) {
    return std::make_tuple(dbCleResume(a), a.Groupe, a.Enseigne.Valeur(), a.Pondere.Valeur(), a.Source) <
           std::make_tuple(dbCleResume(b), b.Groupe, b.Enseigne.Valeur(), b.Pondere.Valeur(), b.Source);
  });
  Toutes.insert(Toutes.end(), details.begin(), details.end());
}

// Returns indices into Toutes, not rows, so a displayed line leads straight to the row that
// Deployer or ChangerDiscipline expects. With a level at 0, its summaries at 1 and 2, and one
// detail of each at 3 and 4, expanding only the second summary gives 0, 1, 2, 4.
std::vector<std::size_t> TDetailBesoin::LignesAffichees() const {
  std::vector<std::size_t> ordre;
  for (std::size_t n = 0; n < Toutes.size(); ++n) {
    if (Toutes[n].Sorte != Genre::Niveau) continue;
    ordre.push_back(n);
    for (std::size_t r = 0; r < Toutes.size(); ++r) {
      const TLigneDetailBesoin& resume = Toutes[r];
      if (resume.Sorte != Genre::Resume || resume.Niveau != Toutes[n].Niveau) continue;
      ordre.push_back(r);
      if (!resume.Deploye) continue;
      for (std::size_t d = 0; d < Toutes.size(); ++d)
        if (Toutes[d].Sorte == Genre::Detail && dbCleResume(Toutes[d]) == dbCleResume(resume)) ordre.push_back(d);
    }
  }
  return ordre;
}

// Only the flag changes: the indices in Toutes stay valid, but the displayed list has to be asked
// for again. A level, a detail or an index out of range is left alone.
bool TDetailBesoin::Deployer(std::size_t ligne) {
  if (ligne >= Toutes.size() || Toutes[ligne].Sorte != Genre::Resume) return false;
  Toutes[ligne].Deploye = !Toutes[ligne].Deploye;
  return true;
}

std::string TDetailBesoin::TexteBesoin(const TLigneDetailBesoin& l, std::uint8_t colonne) const {
  switch (colonne) {
    case ColBesoinMatiere:
      // By forecast class, level 0 has its own text instead of a level label.
      if (l.Sorte == Genre::Niveau)
        return ParClasse && l.Niveau == 0 ? TraduireOuCle("FicDetailBesoinSansNiveau") : TNiveau::Libelle(Base, l.Niveau);
      return TMatiere::LibelleDe(Base, l.Matiere);
    case ColBesoinStructure: {
      if (l.Sorte == Genre::Niveau) return {};
      if (l.Sorte == Genre::Resume) {
        // With 2 classes and 3 groups both counts are written, separated by a slash. With one kind
        // only, the count is followed by the singular wording for exactly 1 and the plural
        // otherwise.
        const std::string n = std::to_string(l.Classes), m = std::to_string(l.Groupes);
        if (l.Classes != 0 && l.Groupes != 0)
          return n + " " + TraduireOuCle("FicDetailBesoinCl") + " / " + m + " " + TraduireOuCle("FicDetailBesoinGr");
        if (l.Classes != 0) return n + " " + TraduireOuCle(l.Classes == 1 ? "FicDetailBesoinClasse" : "FicDetailBesoinClasses");
        return m + " " + TraduireOuCle(l.Groupes == 1 ? "FicDetailBesoinGroupe" : "FicDetailBesoinGroupes");
      }
      if (ParClasse) {
        // Several services of one structure can belong to the same class, so each class is kept
        // once.
        std::vector<std::uint32_t> classes;
        for (const std::uint32_t sv : ServicesDeStructureClassePrev(Base, l.Source)) {
          TypeServiceClassePrev s;
          if (TServicesClassePrev::Lire(Base, sv, s) &&
              std::find(classes.begin(), classes.end(), s.ClassePrev) == classes.end())
            classes.push_back(s.ClassePrev);
        }
        // The names follow the order of the class index being walked, not the order of the
        // services.
        std::string noms;
        (void)TClassePrev::PourChaque(Base, 3, [&](std::uint32_t c) {
          if (std::find(classes.begin(), classes.end(), c) != classes.end())
            noms += (noms.empty() ? "" : ", ") + TClassePrev::Nom(Base, c);
          return false;
        });
        // The class names are arguments, never a format.
        return l.Groupe ? Formater("%d groupes (%s)", {TArgFormat(static_cast<std::int64_t>(l.NombreStructures)),
                                                       TArgFormat(noms)})
                        : noms;
      }
      // By MEF, Source is a discipline entry. It is read again here because the row keeps neither
      // its index nor its class.
      TypeRelationDisciplineStructurePRV e;
      if (!LireRelationDisciplineStructurePRV(Base, l.Source, e)) return {};
      if (e.GenreStructure != 0) return TraduireOuCle("FicDetailBesoinGroupe") + " " + std::to_string(e.IndiceStructure);
      // Only a class number above the empty one stands for a real class; otherwise the entry is
      // shown by its index.
      if (e.Classe > TAccesClasses::NumeroVide(Base)) return TAccesClasses::GetNom(Base, e.Classe);
      return TraduireOuCle("FicDetailBesoinClasse") + " " + std::to_string(e.IndiceStructure);
    }
    case ColBesoinEnseigne: return dbDuree(Base, l.Enseigne);
    case ColBesoinPondere: return dbDuree(Base, l.Pondere);
    default: return {};
  }
}

bool TDetailBesoin::PeutChangerDiscipline(const std::vector<std::size_t>& choisies) const {
  // The size is tested first, so an empty choice never reaches choisies[0]. In the teacher modes
  // Toutes is empty and the answer is false.
  return choisies.size() == 1 && choisies[0] < Toutes.size() && Toutes[choisies[0]].Sorte == Genre::Detail;
}

bool TDetailBesoin::ChangerDiscipline(std::size_t ligne, std::uint32_t discipline, std::string& message) {
  message.clear();
  // This early return leaves the message empty, which tells it apart from a refusal that carries
  // one.
  if (!PeutChangerDiscipline({ligne}) || discipline == DisciplineDetail) return false;
  // Copied now because the rebuild below replaces Toutes.
  const std::uint32_t source = Toutes[ligne].Source;
  const bool fait = dbAction(Base, message, [&](TResultatParCode** r) {
    // The order must match the kind of record that Source designates, the same split as in
    // ConstruireBesoins.
    if (ParClasse)
      return ExecuterSurArticleGenre(GenreStructureClassePrev, Base, "TOrdreModifierDisciplineStructureClassePrev", source,
                                     r, 0, [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, discipline); });
    return ExecuterSurArticleGenre(GenreRelationDisciplineStructurePRV, Base,
                                   "TOrdreModifierDisciplineRelationDisciplineStructurePRV", source, r, 0,
                                   [&](TOrdreDBReseauModal* o) { o->SetCardinal(0, discipline); });
  });
  // Rebuilt after a refusal too. After a success the moved detail no longer matches the discipline
  // and disappears, together with its summary and level if it was their last one.
  Construire();
  return fait;
}

void TDetailBesoin::ConstruireApports() {
  Apports.clear();
  // The totals are accumulated teacher by teacher, so they must restart from zero at each rebuild.
  TotauxApport = {};
  // The empty and the undesignated records are placeholders in the teachers' table and would
  // otherwise add lines.
  const std::uint32_t vide = TAccesProfesseurs::NumeroVide(Base);
  const std::uint32_t nonDesigne = TAccesProfesseurs::NumeroNonDesigne(Base);
  const bool provisoires = ModeDetail == TModeDetailBesoin::Provisoires;
  (void)TAccesProfesseurs::PourChaque(Base, 3, [&](std::uint32_t p) {
    TypeProfesseur a;
    if (p == vide || p == nonDesigne || !TAccesProfesseurs::LireArticle(Base, p, a) ||
        TAccesProfesseurs::EstNonDesigne(a) || a.Discipline != DisciplineDetail)
      return false;
    // The same rule as the needs against means: an unknown status is provisional.
    const bool definitif = StatutExiste(Base, a.Statut) && StatutEstDefinitif(Base, a.Statut);
    // The conditional covers the whole test: the provisional list skips a definitive status and
    // one that is not provisional, the definitive list skips whatever is not definitive. A status
    // that is neither appears in neither list.
    if (provisoires ? definitif || !StatutEstProvisoire(Base, a.Statut) : !definitif) return false;
    TLigneApport l;
    l.Professeur = p;
    l.AHE = TDuree(a.AHE);
    l.Decharge = TDuree(a.Decharge);
    l.Service = TDuree(a.QuotiteService);
    // Equal service and discharge count as positive; only a service below the discharge leaves the
    // contribution cell empty.
    l.ApportPositif = l.Service >= l.Decharge;
    TotauxApport.AHE = TotauxApport.AHE + l.AHE;
    TotauxApport.Decharge = TotauxApport.Decharge + l.Decharge;
    TotauxApport.Service = TotauxApport.Service + l.Service;
    TotauxApport.Apport = TotauxApport.Apport + l.Apport();
    Apports.push_back(l);
    return false;
  });
}

std::string TDetailBesoin::TexteApport(const TLigneApport& l, std::uint8_t colonne) const {
  switch (colonne) {
    case ColApportNom: return TAccesProfesseurs::GetNomFormate(Base, l.Professeur, 3);
    case ColApportAHE: return dbDuree(Base, l.AHE);
    case ColApportDecharge: return dbDuree(Base, l.Decharge);
    case ColApportService: return dbDuree(Base, l.Service);
    case ColApportHeures: return l.ApportPositif ? dbDuree(Base, l.Apport()) : std::string();
    default: return {};
  }
}

// Unlike a teacher's line, the contribution total is written without looking at ApportPositif.
std::string TDetailBesoin::TexteTotal(std::uint8_t colonne) const {
  switch (colonne) {
    case ColApportNom: return TraduireOuCle("FicDetailBesoinTotaux");
    case ColApportAHE: return dbDuree(Base, TotauxApport.AHE);
    case ColApportDecharge: return dbDuree(Base, TotauxApport.Decharge);
    case ColApportService: return dbDuree(Base, TotauxApport.Service);
    case ColApportHeures: return dbDuree(Base, TotauxApport.Apport);
    default: return {};
  }
}

bool TDetailBesoin::CreerProfesseur(const std::string& saisi, std::string& message) {
  // Trimmed before being cut, so leading blanks do not use up the 30 characters.
  const std::string nom = platform::PremiersCaracteres(dbSansBlancs(saisi), dbLongueurNom);
  // An empty name stops here, before any transaction is opened.
  bool fait = !nom.empty() && dbAction(Base, message, [&](TResultatParCode** r) {
    // The namespace is needed because the member of the same name hides the free function. The
    // creation must come first: the steps after it take no teacher number and work on the current
    // record. If one of them refuses, the whole action fails.
    if (!brevanor::CreerProfesseur(Base, nom, "", true, r)) return false;
    if (!SetExtraitProfesseurCourant(Base, true)) return false;
    if (!ModifierStatutProfesseur(Base, NumeroStatutProvisoireParDefaut(Base), r)) return false;
    return ModifierDisciplineProfesseur(Base, DisciplineDetail, r);
  });
  // Only the name is shown.
  if (!fait) message = TraduireOuCle("FicDetailBesoinNomDejaDansListe");
  Construire();
  return fait;
}

bool TDetailBesoin::ModifierService(std::uint32_t professeur, TDuree service, std::string& message) {
  // Both bounds are allowed. An entry outside them is refused before any transaction, and the rows
  // are not rebuilt.
  if (service < 0.0 || service > dbServiceMaximum) {
    message = TraduireOuCle("ImportExport_RS_HorsBornes");
    return false;
  }
  const bool fait = dbAction(Base, message, [&](TResultatParCode** r) {
    // The table must stand on the teacher first, since the order that changes the service takes no
    // teacher number.
    return TAccesProfesseurs::Table(Base) != nullptr && TAccesProfesseurs::Table(Base)->AllerA(professeur) &&
           ModifierQuotiteServiceProfesseur(Base, service.Valeur(), r);
  });
  Construire();
  return fait;
}

TDuree TDetailBesoin::Restitution() const { return TDiscipline::GetRestitutionMoyens(Base, DisciplineDetail); }

bool TDetailBesoin::ModifierRestitution(TDuree restitution, std::string& message) {
  if (restitution < 0.0 || restitution > MaximumSaisieTRMD) {
    message = TraduireOuCle("ImportExport_RS_HorsBornes");
    return false;
  }
  // No rebuild follows, because neither the rows nor the totals contain the restitution.
  return dbAction(Base, message, [&](TResultatParCode** r) {
    return ModifierRestitutionMoyensDiscipline(Base, DisciplineDetail, restitution, r);
  });
}

std::string TDetailBesoin::Titre() const {
  const std::string nom = TDiscipline::GetNom(Base, DisciplineDetail);
  switch (ModeDetail) {
    case TModeDetailBesoin::Besoins:
      // Only the needs have a caption of their own for the empty discipline; the teacher modes
      // write its name like any other.
      if (DisciplineDetail == TDiscipline::NumeroVide(Base)) return TraduireOuCle("FicDetailBesoinBesoinSansDiscipline");
      return TraduireOuCle("FicDetailBesoinBesoin") + " " + nom + " " + TDiscipline::GetLibelle(Base, DisciplineDetail);
    case TModeDetailBesoin::Definitifs: return TraduireOuCle("FicDetailBesoinApportDefinitif") + " " + nom;
    case TModeDetailBesoin::Provisoires: return TraduireOuCle("FicDetailBesoinApportProvisoire") + " " + nom;
  }
  return {};
}

}  // namespace brevanor
