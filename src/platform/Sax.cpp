#include "platform/Sax.h"

#include <libxml/entities.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>

#include <climits>
#include <exception>
#include <filesystem>
#include <fstream>

namespace platform {
namespace {

std::string Texte(const xmlChar* t) { return t != nullptr ? std::string(reinterpret_cast<const char*>(t)) : std::string(); }

std::string Qualifie(const xmlChar* prefixe, const xmlChar* local) {
  return prefixe != nullptr ? Texte(prefixe) + ":" + Texte(local) : Texte(local);
}

// While it lives, the library prints nothing and opens no outside entity: the document's
// own faults reach the error handler only, and a document naming another file or an address
// gets nothing from it.
class TGardeLibXml {
 public:
  TGardeLibXml()
      : fonction_(xmlGenericError), contexte_(xmlGenericErrorContext), chargeur_(xmlGetExternalEntityLoader()) {
    xmlSetGenericErrorFunc(nullptr, &Rien);
    xmlSetExternalEntityLoader(&Refuser);
  }
  ~TGardeLibXml() {
    xmlSetExternalEntityLoader(chargeur_);
    xmlSetGenericErrorFunc(contexte_, fonction_);
  }
  TGardeLibXml(const TGardeLibXml&) = delete;
  TGardeLibXml& operator=(const TGardeLibXml&) = delete;

 private:
  static void Rien(void*, const char*, ...) {}
  static xmlParserInputPtr Refuser(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }
  xmlGenericErrorFunc fonction_;
  void* contexte_;
  xmlExternalEntityLoader chargeur_;
};

class TLecteurSaxXml : public ILecteurSax {
 public:
  void putContentHandler(IContenuSax* gestionnaire) override { contenu_ = gestionnaire; }
  IContenuSax* getContentHandler() const override { return contenu_; }
  void putErrorHandler(IErreursSax* gestionnaire) override { erreurs_ = gestionnaire; }
  IErreursSax* getErrorHandler() const override { return erreurs_; }

  void parseURL(const std::string& chemin) override {
    std::error_code ec;
    const auto taille = std::filesystem::file_size(chemin, ec);
    if (ec) throw EErreurSax("Impossible d'ouvrir le fichier " + chemin);
    if (taille > static_cast<std::uintmax_t>(TailleMaxSax)) throw EErreurSax("Fichier trop grand : " + chemin);
    std::ifstream f(chemin, std::ios::binary);
    if (!f) throw EErreurSax("Impossible d'ouvrir le fichier " + chemin);
    Analyser(chemin, [&f](char* tampon, std::size_t n) -> std::size_t {
      f.read(tampon, static_cast<std::streamsize>(n));
      return static_cast<std::size_t>(f.gcount());
    });
  }

  void parse(std::string_view texte) override {
    if (texte.size() > static_cast<std::size_t>(TailleMaxSax)) throw EErreurSax("Document XML trop grand");
    std::size_t position = 0;
    Analyser({}, [&](char* tampon, std::size_t n) {
      const std::size_t pris = std::min(n, texte.size() - position);
      std::copy_n(texte.data() + position, pris, tampon);
      position += pris;
      return pris;
    });
  }

 private:
  struct TEtat {
    TLecteurSaxXml* Lecteur = nullptr;
    xmlParserCtxtPtr Contexte = nullptr;
    std::exception_ptr Exception;
    bool Fatale = false;
    std::string MessageFatal;
    int Profondeur = 0;
    std::vector<TAttributSax> Attributs;
  };

  template <class F>
  static void Proteger(void* donnees, F&& f) {
    auto* e = static_cast<TEtat*>(donnees);
    if (e->Exception) return;
    try {
      f(*e);
    } catch (...) {
      e->Exception = std::current_exception();
      xmlStopParser(e->Contexte);
    }
  }

  static TErreurAnalyseSax ErreurDe(const xmlError* x) {
    TErreurAnalyseSax r;
    r.Message = x->message != nullptr ? x->message : "Erreur XML";
    while (!r.Message.empty() && (r.Message.back() == '\n' || r.Message.back() == '\r')) r.Message.pop_back();
    r.Ligne = x->line;
    r.Colonne = x->int2;
    return r;
  }

  static void Fatale(TEtat& e, const TErreurAnalyseSax& erreur) {
    if (e.Fatale) return;
    e.Fatale = true;
    e.MessageFatal = erreur.Message;
    if (e.Lecteur->erreurs_ != nullptr) e.Lecteur->erreurs_->fatalError(erreur);
  }

  static void SurErreur(void* donnees, xmlErrorPtr x) {
    if (x == nullptr) return;
    Proteger(donnees, [x](TEtat& e) {
      const TErreurAnalyseSax erreur = ErreurDe(x);
      IErreursSax* h = e.Lecteur->erreurs_;
      if (x->level == XML_ERR_FATAL) Fatale(e, erreur);
      else if (h == nullptr || e.Fatale) return;
      else if (x->level == XML_ERR_ERROR) h->error(erreur);
      else if (x->level == XML_ERR_WARNING) h->warning(erreur);
    });
  }

  static void DebutElement(void* donnees, const xmlChar* local, const xmlChar* prefixe, const xmlChar* uri, int,
                           const xmlChar**, int nombreAttributs, int nombreParDefaut, const xmlChar** attributs) {
    Proteger(donnees, [&](TEtat& e) {
      if (++e.Profondeur > ProfondeurMaxSax) {
        Fatale(e, {"Document XML trop profond", xmlSAX2GetLineNumber(e.Contexte), xmlSAX2GetColumnNumber(e.Contexte)});
        xmlStopParser(e.Contexte);
        return;
      }
      e.Attributs.clear();
      // The attributes a declaration of the document type would add are not the document's.
      const int propres = nombreAttributs - nombreParDefaut;
      for (int i = 0; i < propres; ++i) {
        const xmlChar** a = attributs + 5 * i;
        e.Attributs.push_back({Texte(a[0]), Qualifie(a[1], a[0]),
                               std::string(reinterpret_cast<const char*>(a[3]), static_cast<std::size_t>(a[4] - a[3]))});
      }
      if (IContenuSax* c = e.Lecteur->contenu_) c->startElement(Texte(uri), Texte(local), Qualifie(prefixe, local), e.Attributs);
    });
  }

  static void FinElement(void* donnees, const xmlChar* local, const xmlChar* prefixe, const xmlChar* uri) {
    Proteger(donnees, [&](TEtat& e) {
      --e.Profondeur;
      if (IContenuSax* c = e.Lecteur->contenu_) c->endElement(Texte(uri), Texte(local), Qualifie(prefixe, local));
    });
  }

  static void Caracteres(void* donnees, const xmlChar* t, int n) {
    Proteger(donnees, [&](TEtat& e) {
      if (IContenuSax* c = e.Lecteur->contenu_)
        c->characters(std::string_view(reinterpret_cast<const char*>(t), static_cast<std::size_t>(n)));
    });
  }

  static void Blancs(void* donnees, const xmlChar* t, int n) {
    Proteger(donnees, [&](TEtat& e) {
      if (IContenuSax* c = e.Lecteur->contenu_)
        c->ignorableWhitespace(std::string_view(reinterpret_cast<const char*>(t), static_cast<std::size_t>(n)));
    });
  }

  static void Instruction(void* donnees, const xmlChar* cible, const xmlChar* contenu) {
    Proteger(donnees, [&](TEtat& e) {
      if (IContenuSax* c = e.Lecteur->contenu_) c->processingInstruction(Texte(cible), Texte(contenu));
    });
  }

  static void Reference(void* donnees, const xmlChar* nom) {
    Proteger(donnees, [&](TEtat& e) {
      if (IContenuSax* c = e.Lecteur->contenu_) c->skippedEntity(Texte(nom));
    });
  }

  static void DebutDocument(void* donnees) {
    Proteger(donnees, [](TEtat& e) {
      if (IContenuSax* c = e.Lecteur->contenu_) c->startDocument();
    });
  }

  static void FinDocument(void* donnees) {
    Proteger(donnees, [](TEtat& e) {
      if (IContenuSax* c = e.Lecteur->contenu_) c->endDocument();
    });
  }

  static void Localisateur(void* donnees, xmlSAXLocatorPtr) {
    Proteger(donnees, [](TEtat& e) {
      if (IContenuSax* c = e.Lecteur->contenu_) c->setDocumentLocator();
    });
  }

  // Only the five entities every document knows: the document's own declarations are never
  // kept, so that none of them is expanded.
  static xmlEntityPtr Entite(void*, const xmlChar* nom) { return xmlGetPredefinedEntity(nom); }

  template <class Lire>
  void Analyser(const std::string& nom, Lire&& lire) {
    const TGardeLibXml garde;
    xmlSAXHandler sax{};
    sax.initialized = XML_SAX2_MAGIC;
    sax.setDocumentLocator = &Localisateur;
    sax.startDocument = &DebutDocument;
    sax.endDocument = &FinDocument;
    sax.startElementNs = &DebutElement;
    sax.endElementNs = &FinElement;
    sax.characters = &Caracteres;
    sax.cdataBlock = &Caracteres;
    sax.ignorableWhitespace = &Blancs;
    sax.processingInstruction = &Instruction;
    sax.reference = &Reference;
    sax.getEntity = &Entite;
    sax.serror = &SurErreur;
    TEtat etat;
    etat.Lecteur = this;
    xmlParserCtxtPtr ctxt = xmlCreatePushParserCtxt(&sax, &etat, nullptr, 0, nom.empty() ? nullptr : nom.c_str());
    if (ctxt == nullptr) throw EErreurSax("Lecteur XML indisponible");
    etat.Contexte = ctxt;
    xmlCtxtUseOptions(ctxt, XML_PARSE_NONET);
    ctxt->loadsubset = 0;
    ctxt->replaceEntities = 0;
    std::vector<char> tampon(64 * 1024);
    bool arret = false;
    for (;;) {
      const std::size_t n = lire(tampon.data(), tampon.size());
      if (n == 0) break;
      xmlParseChunk(ctxt, tampon.data(), static_cast<int>(n), 0);
      if (etat.Exception || etat.Fatale || ctxt->instate == XML_PARSER_EOF) {
        arret = true;
        break;
      }
    }
    if (!arret) xmlParseChunk(ctxt, nullptr, 0, 1);
    const bool bienForme = ctxt->wellFormed != 0;
    // The library keeps the declarations of a document type in a document of its own, which
    // no handler is given: it goes with the context.
    if (ctxt->myDoc != nullptr) {
      xmlFreeDoc(ctxt->myDoc);
      ctxt->myDoc = nullptr;
    }
    xmlFreeParserCtxt(ctxt);
    if (etat.Exception) std::rethrow_exception(etat.Exception);
    if (!bienForme || etat.Fatale) {
      if (!etat.Fatale) Fatale(etat, {"Document XML mal formé", 0, 0});
      throw EErreurSax(etat.MessageFatal);
    }
  }

  IContenuSax* contenu_ = nullptr;
  IErreursSax* erreurs_ = nullptr;
};

}  // namespace

std::unique_ptr<ILecteurSax> CreerLecteurSaxXml() { return std::make_unique<TLecteurSaxXml>(); }

}  // namespace platform
